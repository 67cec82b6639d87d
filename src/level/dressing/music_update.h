#pragma once
// Every level plays two versions of its tune at once, in step: the normal one while the knight runs
// under control, the slow one while he stands. Muted while the music option is off.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class MusicUpdate : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> VictoryScreenTrack;

    void PlayNormal();
    void PlaySlow();
    void ResetTracks();
    void MuteAll(bool mute);

    static void Describe(engine::Type<MusicUpdate>& t);
};
