/*
 * Plays the clips of audio sources on a pool of OpenAL voices, while the sources' own time is kept
 * apart from the device. PlatformEvents advances the tracked sources by real frame time and gives
 * back the voices of clips that have ended. EndFrame then applies gain, pitch and pause, refills
 * streams, starts the waiting voices and frees the drained ones. A source knows its voice by an
 * index into `voices`, so that list is never reordered, and closing the device sets the handles of
 * tracked sources to -1. Whole clips share one buffer per clip; streamed ones are decoded in
 * pieces into the voice's own buffers.
 */
#include "engine/audio/audio_system.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace engine {
namespace {
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

namespace {

// Names the system constructed last. The destructor clears it only if it still names that system,
// so an older one going away leaves a newer one in place.
AudioSystem* g_current = nullptr;

constexpr int kStreamBuffers = 4;
constexpr int kMaxVoices = 48;
// A quarter second a buffer: a second queued, enough through a long frame.
constexpr int kChunkDivisor = 4;

ALenum Format(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

}  // namespace

struct AudioSystem::Impl {
    // One OpenAL source with its stream buffers, made once and reused. StartVoice takes it with
    // `pendingStart` set, FlushStarts makes it sound, and Free gives it back, at once or after
    // draining.
    struct Voice {
        ALuint source = 0;
        ALuint buffers[kStreamBuffers] = {};
        bool inUse = false;
        // Its audio source has let go of it, but it still sounds; SweepDrained frees it once it
        // stops.
        bool draining = false;
        bool streaming = false;
        bool ended = false;  // a stream has queued its last frame
        bool loop = false;
        bool pendingStart = false;
        // The pause last applied, so that Apply calls OpenAL only when it changes.
        bool paused = false;
        // Held while the voice is in use, which keeps the clip's entry in `buffers` from expiring
        // under a playing source.
        std::shared_ptr<AudioClip> clip;
        std::unique_ptr<AudioDecoder> decoder;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    bool toldSilent = false;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    std::vector<Voice> voices;
    std::vector<AudioSource*> sources;
    // Keyed by address, which a new clip may share with one that has gone. The weak pointer tells
    // them apart: an expired entry is never reused, even when the address matches.
    std::map<const AudioClip*, std::pair<std::weak_ptr<AudioClip>, ALuint>> buffers;
    std::vector<int16_t> scratch;

    bool Ready() const { return device && context; }

    ALuint BufferFor(const std::shared_ptr<AudioClip>& clip) {
        auto it = buffers.find(clip.get());
        if (it != buffers.end() && !it->second.first.expired()) return it->second.second;
        // The buffers of clips that have gone (with the scene that loaded them) give their memory back; a
        // playing voice holds its clip, so none of these is playing.
        for (auto i = buffers.begin(); i != buffers.end();) {
            // This also removes an expired entry under the new clip's own address, whose buffer
            // would otherwise be lost when the entry is overwritten below.
            if (i->second.first.expired()) {
                alDeleteBuffers(1, &i->second.second);
                i = buffers.erase(i);
            } else {
                ++i;
            }
        }
        ALuint b = 0;
        alGenBuffers(1, &b);
        const auto& pcm = clip->Samples();
        alBufferData(b, Format(clip->channels), pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                     clip->frequency);
        buffers[clip.get()] = {clip, b};
        return b;
    }

    /// Fills one buffer of a stream; false when nothing was left to put in it.
    bool Fill(Voice& v, ALuint buffer) {
        if (v.ended) return false;
        const AudioClip& c = *v.clip;
        // A 44100 Hz clip gets 11025 frames a buffer. The floor of 1024 counts only below 4096 Hz.
        const int chunk = std::max(1024, c.frequency / kChunkDivisor);
        scratch.resize(static_cast<size_t>(chunk) * c.channels);
        int done = 0;
        bool rewound = false;  // read nothing since the last rewind: an empty clip must not spin
        while (done < chunk) {
            // A short read is no end: the loop asks again until the buffer is full or the decoder
            // gives nothing. Counts are in frames, so the offset is multiplied by the channels.
            const int n = v.decoder->Read(scratch.data() + done * c.channels, chunk - done);
            done += n;
            if (done >= chunk) break;
            if (n > 0) {
                rewound = false;
                continue;
            }
            if (v.loop && !rewound) {
                // The loop point: carry straight on from the start inside the same buffer, so no gap opens.
                v.decoder->Seek(0);
                rewound = true;
                continue;
            }
            // What was read before the end is still queued. At 44100 Hz an unlooped clip of 12000
            // frames fills 11025, then 975 and sets `ended`; the third call returns false.
            v.ended = true;
            break;
        }
        if (done == 0) return false;
        alBufferData(buffer, Format(c.channels), scratch.data(), done * c.channels * static_cast<int>(sizeof(int16_t)),
                     c.frequency);
        return true;
    }

    // Takes played buffers off each started stream and queues them again with new sound. Draining
    // voices are served too, so a released stream still plays its remaining frames.
    void Service() {
        for (Voice& v : voices) {
            if (!v.inUse || !v.streaming || v.pendingStart) continue;
            ALint processed = 0;
            alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
            while (processed-- > 0) {
                ALuint b = 0;
                alSourceUnqueueBuffers(v.source, 1, &b);
                // A buffer that Fill leaves empty stays off the queue, so the queue runs dry at
                // the clip's end and the source stops by itself.
                if (Fill(v, b)) alSourceQueueBuffers(v.source, 1, &b);
            }
            ALint state = 0, queued = 0;
            alGetSourcei(v.source, AL_SOURCE_STATE, &state);
            alGetSourcei(v.source, AL_BUFFERS_QUEUED, &queued);
            // Starved by a long hitch: start again from what is queued.
            if (state == AL_STOPPED && queued > 0 && !v.paused && !v.pendingStart) alSourcePlay(v.source);
        }
    }

    // Starts the voices StartVoice has prepared. One that is paused keeps `pendingStart` and
    // begins at the first flush after its pause ends.
    void FlushStarts() {
        std::vector<ALuint> start;
        for (Voice& v : voices)
            if (v.inUse && v.pendingStart && !v.paused) {
                v.pendingStart = false;
                start.push_back(v.source);
            }
        // Together, so that sources started in one frame play in step.
        if (!start.empty()) alSourcePlayv(static_cast<ALsizei>(start.size()), start.data());
    }

    void Free(Voice& v) {
        // Back to the initial state: a stopped source counts every queued buffer as played, which would
        // empty the next stream's queue before it starts.
        alSourceRewind(v.source);
        // Takes off the whole queue or the clip's shared buffer. OpenAL refuses to refill or
        // delete a buffer that a source still holds, so both the next stream and BufferFor's
        // clearing need this.
        alSourcei(v.source, AL_BUFFER, 0);
        v.inUse = v.draining = v.streaming = v.ended = v.pendingStart = v.paused = false;
        v.clip.reset();
        v.decoder.reset();
    }

    // Runs after Service in EndFrame, so that a starved stream with sound left has been started
    // again before its state is looked at. A paused voice is not stopped and stays.
    void SweepDrained() {
        for (Voice& v : voices) {
            if (!v.inUse || !v.draining) continue;
            ALint state = 0;
            alGetSourcei(v.source, AL_SOURCE_STATE, &state);
            if (state == AL_STOPPED || state == AL_INITIAL) Free(v);
        }
    }

    // Brings one voice in line with its source. Voices without a handle or already freed are
    // passed over.
    void Apply(AudioSource& s, AudioSource::Voice& sv, bool pausedAll) {
        if (sv.handle < 0 || sv.handle >= static_cast<int>(voices.size())) return;
        Voice& v = voices[sv.handle];
        if (!v.inUse) return;
        // An effective volume of 0.5 and a one-shot scale of 0.5 give a gain of 0.25.
        alSourcef(v.source, AL_GAIN, s.EffectiveVolume() * sv.scale);
        alSourcef(v.source, AL_PITCH, std::clamp(s.pitch, 0.01f, 8.0f));
        // The listener, the source and the application can each hold the voice; it goes on only
        // when none of them does.
        const bool paused = pausedAll || s.paused_ || s.appPaused_;
        if (paused == v.paused) return;
        v.paused = paused;
        // Noting the flag is enough for a voice not yet started, since FlushStarts reads it.
        // Playing it here would start it apart from the others of its frame.
        if (v.pendingStart) return;
        if (paused)
            alSourcePause(v.source);
        else
            alSourcePlay(v.source);
    }

    // The order matters: voices let go of their buffers before the clips' buffers are deleted, and
    // all of it comes before the context goes, because OpenAL calls act on the current context.
    void CloseDevice() {
        for (Voice& v : voices) {
            if (v.inUse) Free(v);
            alDeleteSources(1, &v.source);
            alDeleteBuffers(kStreamBuffers, v.buffers);
        }
        voices.clear();
        for (auto& [c, b] : buffers) alDeleteBuffers(1, &b.second);
        buffers.clear();
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
        // What played on the old device has no voice now; the sources carry on silently.
        for (AudioSource* s : sources) {
            s->main_.handle = -1;
            for (auto& v : s->shots_) v.handle = -1;
        }
    }

    // The common second half of Open and OpenLoopback: makes a context on the opened device and
    // makes it current. On failure the device is closed again, so Ready is false afterwards.
    bool Finish(const char* what) {
        context = alcCreateContext(device, loopbackAttributes.empty() ? nullptr : loopbackAttributes.data());
        if (!context || !alcMakeContextCurrent(context)) {
            Info("no sound device ({}): the game runs silent", what);
            CloseDevice();
            return false;
        }
        alDistanceModel(AL_NONE);  // 2D sound: no fading with distance
        return true;
    }
    // Pairs of name and value ended by a 0. Empty for a real device, which then gets OpenAL's
    // defaults.
    std::vector<ALCint> loopbackAttributes;
};

AudioSystem::AudioSystem() : impl_(std::make_unique<Impl>()) { g_current = this; }
AudioSystem::~AudioSystem() {
    Close();
    if (g_current == this) g_current = nullptr;
}
AudioSystem* AudioSystem::Current() { return g_current; }
bool AudioSystem::HasDevice() const { return impl_->Ready(); }

bool AudioSystem::Open(const char* deviceName) {
    Close();
    impl_->loopback = false;
    impl_->loopbackAttributes.clear();
    // The libraries' own chatter about missing devices stays quiet; the game says it once itself.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(QuietAlsa);
    impl_->device = alcOpenDevice(deviceName);
    if (!impl_->device) {
        if (!impl_->toldSilent) Info("no sound device: the game runs silent");
        impl_->toldSilent = true;
        return false;
    }
    return impl_->Finish("no context");
}

// Returns false with no device open when the extension or one of its functions is missing;
// whatever was open before has been closed by then.
bool AudioSystem::OpenLoopback(int rate) {
    Close();
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        Info("no loopback sound device: the game runs silent");
        return false;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    impl_->renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !impl_->renderSamples) return false;
    impl_->device = open(nullptr);
    if (!impl_->device) return false;
    impl_->loopback = true;
    // Stereo floats have to match Render, which sets aside two floats a frame.
    impl_->loopbackAttributes = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 rate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    return impl_->Finish("loopback");
}

void AudioSystem::Close() {
    if (impl_->device || impl_->context) impl_->CloseDevice();
}

// Without a loopback device the result is silence of the length asked for; a negative count gives
// an empty one. Neither the sources' time nor their volumes move here: those belong to
// PlatformEvents and EndFrame.
std::vector<float> AudioSystem::Render(int frames) {
    std::vector<float> out(static_cast<size_t>(std::max(frames, 0)) * 2, 0.0f);
    if (!impl_->Ready() || !impl_->loopback) return out;
    impl_->FlushStarts();
    // Small pieces, with the streams refilled between them, as frames would.
    constexpr int kPiece = 1024;
    for (int at = 0; at < frames; at += kPiece) {
        impl_->Service();
        // 2500 frames are rendered as 1024, 1024 and 452.
        const int n = std::min(kPiece, frames - at);
        impl_->renderSamples(impl_->device, out.data() + static_cast<size_t>(at) * 2, n);
    }
    return out;
}

void AudioSystem::Track(AudioSource& s) {
    if (std::find(impl_->sources.begin(), impl_->sources.end(), &s) == impl_->sources.end())
        impl_->sources.push_back(&s);
}
void AudioSystem::Untrack(AudioSource& s) { std::erase(impl_->sources, &s); }

// Takes the first free voice or adds one to the pool, and loads it without starting it;
// FlushStarts does that. Also returns -1 for a clip with no frames.
int AudioSystem::StartVoice(const std::shared_ptr<AudioClip>& clip, bool loop, double startSeconds) {
    if (!impl_->Ready() || !clip || clip->frames <= 0) return -1;
    int index = -1;
    for (size_t i = 0; i < impl_->voices.size(); ++i)
        if (!impl_->voices[i].inUse) {
            index = static_cast<int>(i);
            break;
        }
    if (index < 0) {
        if (static_cast<int>(impl_->voices.size()) >= kMaxVoices) return -1;  // too many at once: this one is silent
        Impl::Voice v;
        alGenSources(1, &v.source);
        alGenBuffers(kStreamBuffers, v.buffers);
        // The source sits on the listener with no rolloff, so OpenAL adds no fading of its own to
        // the gain set in Apply.
        alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(v.source, AL_POSITION, 0, 0, 0);
        alSourcef(v.source, AL_ROLLOFF_FACTOR, 0);
        alSourcei(v.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // stereo music left to left, right to right
        // Growing the list can move its elements, so a voice is kept by index and the reference is
        // taken only afterwards.
        impl_->voices.push_back(std::move(v));
        index = static_cast<int>(impl_->voices.size()) - 1;
    }
    Impl::Voice& v = impl_->voices[index];
    v.inUse = true;
    v.clip = clip;
    v.loop = loop;
    v.pendingStart = true;
    v.paused = false;
    v.draining = false;
    v.ended = false;
    v.streaming = clip->streamed;
    alSourcei(v.source, AL_BUFFER, 0);
    if (v.streaming) {
        v.decoder = clip->OpenDecoder();
        // The decoder counts in frames: 1.5 seconds at 44100 Hz is frame 66150.
        v.decoder->Seek(static_cast<int64_t>(startSeconds * clip->frequency));
        // Fill does the looping of a stream. Looping the OpenAL source would repeat the queue, and
        // its buffers would never count as played.
        alSourcei(v.source, AL_LOOPING, AL_FALSE);
        // A short clip may need fewer than all the buffers; the rest stay off the queue.
        for (ALuint b : v.buffers)
            if (impl_->Fill(v, b)) alSourceQueueBuffers(v.source, 1, &b);
    } else {
        alSourcei(v.source, AL_BUFFER, static_cast<ALint>(impl_->BufferFor(clip)));
        alSourcei(v.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        if (startSeconds > 0) alSourcef(v.source, AL_SEC_OFFSET, static_cast<float>(startSeconds));
    }
    return index;
}

// A voice that has not started has nothing to finish, so it is freed even with `drain`. A draining
// voice stops looping, or it would never end.
void AudioSystem::ReleaseVoice(int handle, bool drain) {
    if (handle < 0 || handle >= static_cast<int>(impl_->voices.size())) return;
    Impl::Voice& v = impl_->voices[handle];
    if (!v.inUse) return;
    if (drain && !v.pendingStart) {
        v.draining = true;
        v.loop = false;
        alSourcei(v.source, AL_LOOPING, AL_FALSE);
    } else {
        impl_->Free(v);
    }
}

void AudioSystem::Refresh(AudioSource& s) {
    if (!impl_->Ready()) return;
    const bool all = AudioListener::Paused();
    impl_->Apply(s, s.main_, all);
    for (auto& v : s.shots_) impl_->Apply(s, v, all);
}

void AudioSystem::RefreshAll() {
    if (!impl_->Ready()) return;
    alListenerf(AL_GAIN, 1.0f);  // the listener's volume is in every source's gain
    for (AudioSource* s : impl_->sources) Refresh(*s);
}

void AudioSystem::PlatformEvents() {
    // Sources keep time by the frames, so the game runs the same with or without a device.
    const double dt = Time::UnscaledDeltaTime();
    if (dt <= 0 || AudioListener::Paused()) return;
    // Untrack below erases from `sources`, so the loop walks a copy.
    const std::vector<AudioSource*> snapshot = impl_->sources;
    for (AudioSource* s : snapshot) {
        if (s->paused_ || s->appPaused_) continue;
        const double step = dt * std::max(s->pitch, 0.0f);
        // Moves a voice's time on and returns false once it is over. With a length of 2 seconds,
        // 1.9 plus a step of 0.25 is 2.15: a loop goes on from 0.15, anything else ends. A missing
        // or empty clip ends at once, even in a loop.
        auto advance = [&](AudioSource::Voice& v, bool loop) {
            const double len = v.clip ? v.clip->Length() : 0;
            v.time += step;
            if (v.time < len) return true;
            if (loop && len > 0) {
                v.time = std::fmod(v.time, len);
                return true;
            }
            // Drained and not cut, because the device may still have the last of the sound to play
            // when the frames' time reaches the end.
            if (v.handle >= 0) ReleaseVoice(v.handle, true);
            v.handle = -1;
            return false;
        };
        if (s->playing_ && !advance(s->main_, s->main_.loop)) {
            s->playing_ = false;
            s->main_ = {};
        }
        std::erase_if(s->shots_, [&](AudioSource::Voice& v) { return !advance(v, false); });
        if (!s->playing_ && s->shots_.empty()) Untrack(*s);
    }
}

void AudioSystem::EndFrame() {
    if (!impl_->Ready()) return;
    // Comes before FlushStarts, so that a new voice has its gain, pitch and pause before it is
    // heard.
    for (AudioSource* s : impl_->sources) Refresh(*s);
    impl_->Service();
    impl_->FlushStarts();
    impl_->SweepDrained();
}

void AudioSystem::Shutdown() { Close(); }

}  // namespace engine
