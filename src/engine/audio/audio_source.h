#pragma once
// A sound player on an object: one clip at a time, plus one-shots over it. 2D: no direction; a source
// marked `spatial` fades with its distance from the listener, so that a trap far down the track is
// not heard as loud as the one beside the knight. What it plays and how far it has got follow the frames' real time,
// with or without a sound device, so the game runs the same either way.
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;  ///< 0..1.
    float pitch = 1;   ///< Playback speed; 2 is an octave up and twice as fast.
    bool loop = false;
    bool playOnAwake = true;  ///< Plays `clip` whenever the source is enabled.
    bool mute = false;
    AudioMixerGroupRef output;
    /// Fades with distance from the listener: whole up to `minDistance`, silent from `maxDistance`.
    bool spatial = false;
    float minDistance = 16;  ///< units
    float maxDistance = 40;  ///< units

    static void Describe(engine::Type<AudioSource>& type);
    ~AudioSource() override;

    /// Plays `clip` from the start (or from `time` set before), replacing what the source played.
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    /// Plays a clip once over whatever plays, at `volumeScale` × the source's volume.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    /// The clip is playing and not paused.
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    /// Seconds into the clip.
    float Time() const { return static_cast<float>(main_.time); }
    void SetTime(float seconds);

    /// The gain this source plays at now, the mixer's groups included.
    float EffectiveVolume() const;

private:
    friend class AudioSystem;
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double time = 0;
        float scale = 1;
        bool loop = false;
        int handle = -1;  // the system's voice, -1 without one
    };
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    Voice main_;
    std::vector<Voice> shots_;
    bool playing_ = false;
    bool paused_ = false;
    bool appPaused_ = false;
    float startAt_ = 0;
};

/// The ear of the game: one volume over all sound, and a pause of all sound; where it stands is
/// where spatial sources are heard from (the last one enabled, while it is).
class AudioListener : public Component {
public:
    static void Describe(engine::Type<AudioListener>& type) {}
    /// 0..1 over everything (silenced while an advertisement plays).
    static void SetVolume(float volume);
    static float Volume();
    static void SetPause(bool paused);
    static bool Paused();
    /// The gain of a sound at `at`: 1 up to `near` from the listener, falling in a straight line to 0 at
    /// `far`; 1 while no listener is enabled.
    static float DistanceGain(glm::vec3 at, float near, float far);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
