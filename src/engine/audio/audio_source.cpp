/*
 * Plays a source's main clip and its one-shots through voices of the current AudioSystem, and
 * keeps the global listener state that scales them. Play and PlayOneShot start a voice, then have
 * the system track the source and refresh it; Stop and the destructor release the voices and
 * untrack it. Changes to pause or listener volume set a value and ask for a refresh. Every use of
 * the system is guarded, since there may be none, and the playing and paused flags are kept up
 * even then.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/audio/audio_system.h"
#include "engine/scene/codec.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {
float g_listenerVolume = 1;
bool g_listenerPaused = false;
// The last entry is the one heard. Disabling it hands over to the listener enabled before it.
std::vector<AudioListener*> g_listeners;  // enabled, the latest last
}  // namespace

void AudioListener::OnEnable() { g_listeners.push_back(this); }
void AudioListener::OnDisable() { std::erase(g_listeners, this); }

// Falls in a straight line between the two distances: with near 2 and far 10, a distance of 4
// gives 1 - 2/8 = 0.75. Without a listener the gain is 1. If far is not beyond near, sound stops
// abruptly past near.
float AudioListener::DistanceGain(glm::vec3 at, float near, float far) {
    if (g_listeners.empty()) return 1;
    const float d = glm::distance(at, g_listeners.back()->transform().Position());
    if (d <= near) return 1;
    if (d >= far || far <= near) return 0;
    return 1 - (d - near) / (far - near);
}

void AudioListener::SetVolume(float volume) {
    g_listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioSystem* s = AudioSystem::Current()) s->RefreshAll();
}
float AudioListener::Volume() { return g_listenerVolume; }
void AudioListener::SetPause(bool paused) {
    g_listenerPaused = paused;
    if (AudioSystem* s = AudioSystem::Current()) s->RefreshAll();
}
bool AudioListener::Paused() { return g_listenerPaused; }

void AudioSource::Describe(engine::Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("volume", &AudioSource::volume);
    type.Field("pitch", &AudioSource::pitch);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnAwake", &AudioSource::playOnAwake);
    type.Field("mute", &AudioSource::mute);
    type.Field("output", &AudioSource::output);
    type.Field("spatial", &AudioSource::spatial);
    type.Field("minDistance", &AudioSource::minDistance);
    type.Field("maxDistance", &AudioSource::maxDistance);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("Stop", &AudioSource::Stop);
    type.Operation("Pause", &AudioSource::Pause);
    type.Operation("UnPause", &AudioSource::UnPause);
}

AudioSource::~AudioSource() {
    if (AudioSystem* s = AudioSystem::Current()) {
        if (main_.handle >= 0) s->ReleaseVoice(main_.handle, false);
        for (auto& v : shots_)
            if (v.handle >= 0) s->ReleaseVoice(v.handle, false);
        // The system must not go on tracking a source that is about to disappear.
        s->Untrack(*this);
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}
void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }
void AudioSource::OnApplicationPause(bool paused) {
    // Kept apart from paused_, so that the application resuming does not wake a source that was
    // paused by its own Pause call.
    appPaused_ = paused;
    if (AudioSystem* s = AudioSystem::Current()) s->Refresh(*this);
}

float AudioSource::EffectiveVolume() const {
    if (mute) return 0;
    const float near = spatial ? AudioListener::DistanceGain(transform().Position(), minDistance, maxDistance) : 1.0f;
    return std::max(volume, 0.0f) * output.Gain() * AudioListener::Volume() * near;
}

// Starts from the beginning, or from a time left by SetTime, even if the clip is already playing:
// the old voice is released first so that the two do not overlap. One-shots carry on.
void AudioSource::Play() {
    AudioSystem* s = AudioSystem::Current();
    if (s && main_.handle >= 0) s->ReleaseVoice(main_.handle, false);
    main_ = {};
    if (!clip) {
        playing_ = false;
        return;
    }
    main_.clip = clip;
    main_.loop = loop;
    // The start time is clamped to the clip and then reset below, so it serves a single Play.
    main_.time = std::clamp(static_cast<double>(startAt_), 0.0, static_cast<double>(clip->Length()));
    startAt_ = 0;
    playing_ = true;
    paused_ = false;
    if (s) {
        main_.handle = s->StartVoice(clip, loop, main_.time);
        s->Track(*this);
        s->Refresh(*this);
    }
}

void AudioSource::Stop() {
    AudioSystem* s = AudioSystem::Current();
    if (s) {
        if (main_.handle >= 0) s->ReleaseVoice(main_.handle, false);
        for (auto& v : shots_)
            if (v.handle >= 0) s->ReleaseVoice(v.handle, false);
    }
    main_ = {};
    shots_.clear();
    playing_ = false;
    paused_ = false;
    if (s) s->Untrack(*this);
}

void AudioSource::Pause() {
    paused_ = true;
    if (AudioSystem* s = AudioSystem::Current()) s->Refresh(*this);
}

void AudioSource::UnPause() {
    paused_ = false;
    if (AudioSystem* s = AudioSystem::Current()) s->Refresh(*this);
}

// Each call adds a voice of its own, so one-shots overlap each other and the main clip. They do
// not loop, and playing_ stays as it was.
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    Voice v;
    v.clip = std::move(oneShot);
    v.scale = std::max(volumeScale, 0.0f);
    AudioSystem* s = AudioSystem::Current();
    if (s) v.handle = s->StartVoice(v.clip, false, 0);
    shots_.push_back(std::move(v));
    if (s) {
        s->Track(*this);
        s->Refresh(*this);
    }
}

void AudioSource::SetTime(float seconds) {
    if (!playing_) {
        // Nothing is playing, so the time is kept for the next Play.
        startAt_ = seconds;
        return;
    }
    // Moving within a playing clip restarts it at the new time. Play clears paused_, so the pause
    // is remembered here and applied again afterwards.
    const bool wasPaused = paused_;
    startAt_ = seconds;
    Play();
    if (wasPaused) Pause();
}

}  // namespace engine
