#pragma once
// A trap's sound zone: when a hazard passes through it, it plays one of the level's trap clips (chosen
// by index from the hub's list) on its own source. Silent while sound effects are off, and until the
// clip is known.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class TrapSound : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioPlayer;  ///< the zone's own source when none is given
    int usedClip = 0;                              ///< index into the level's trap clips
    std::shared_ptr<engine::AudioClip> clip;       ///< resolved once the hub is there

    static void Describe(engine::Type<TrapSound>& t);

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine ResolveClip();
};
