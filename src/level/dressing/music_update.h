#pragma once
// Every level plays two versions of its tune at once, in step: the normal one while the knight runs
// under control, the slow one while he stands. Muted while the music option is off.
#include <array>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/scene/type.h"

class SoundDatabase;
class SoundManager;
class PlayerScript;
namespace Torvane::Inputs {
class PlayerInput;
}

class MusicUpdate : public engine::Component {
public:
    static constexpr float kSilent = -80, kFull = 0;

    /// Exposes "musicVol", "fastTrackVol" and "slowTrackVol", in decibels.
    std::shared_ptr<engine::AudioMixer> mixer;
    engine::Ref<engine::AudioSource> slowTrackSource;
    /// The slow versions, in the order of the sound hub's tracks.
    std::shared_ptr<SoundDatabase> slowTracks;
    std::shared_ptr<engine::AudioClip> VictoryScreenTrack;
    /// Bonus levels: the normal version, then the slow one.
    std::array<std::shared_ptr<engine::AudioClip>, 2> bonusTracks;
    /// Seconds that scale the crossfades.
    float volumeTransitionDuration = 1;
    engine::Ref<SoundManager> manager;
    engine::Ref<PlayerScript> player;
    engine::Ref<Torvane::Inputs::PlayerInput> input;
    bool oldStoping = false;
    bool isMute = false;

    float MusicVolume() const;
    void SetMusicVolume(float db);
    float FastTrackVolume() const;
    void SetFastTrackVolume(float db);
    float SlowTrackVolume() const;
    void SetSlowTrackVolume(float db);

    void PlayNormal();
    void PlaySlow();
    void ResetTracks();
    void MuteAll(bool mute);
    /// One frame's work, given whether the knight stands and whether music is off.
    void Track(bool standing, bool musicOff);
    /// The music source plays something else than the level's tune: the victory's fanfare.
    bool FanfarePlaying() const;

    static void Describe(engine::Type<MusicUpdate>& t);

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame(float dt) override;
    void OnDestroy() override;

private:
    void PickClips();
    /// A scene loaded later makes the sound hub pick a track again: the level keeps its pair, in step.
    void KeepPair(engine::Scene&, engine::LoadMode);
    engine::Routine Fade(bool slowOne, float to, float speed);

    std::shared_ptr<engine::AudioClip> normalClip_;
    int pairedIndex_ = 0;
    bool bonus_ = false;
    bool fanfare_ = false;
    engine::Event<engine::Scene&, engine::LoadMode>::Id loadedListener_ = 0;
};
