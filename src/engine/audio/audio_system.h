#pragma once
// The sound device and the voices on it. With no device the game runs silent: sources still keep their
// time, and the absence is logged once. A loopback device renders the mix into memory instead of a
// speaker, for tests and for measuring the mix.
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace engine {

class AudioSource;
class AudioClip;

class AudioSystem : public System {
public:
    AudioSystem();
    ~AudioSystem() override;
    /// The one running, or null.
    static AudioSystem* Current();

    /// Opens the default device (or one by name); false, logged once, when there is none.
    bool Open(const char* deviceName = nullptr);
    /// Opens a device that plays into Render instead of a speaker: stereo floats at `rate` frames a second.
    bool OpenLoopback(int rate = 48000);
    bool HasDevice() const;
    /// The next `frames` frames of the mix, interleaved left and right, in -1..1 unless something clips.
    std::vector<float> Render(int frames);
    void Close();

    // ---- Used by sources ----
    void Track(AudioSource& s);
    void Untrack(AudioSource& s);
    /// A voice for a clip from `startSeconds`, started with the frame's other starts; -1 without a device.
    int StartVoice(const std::shared_ptr<AudioClip>& clip, bool loop, double startSeconds);
    /// Stops a voice now, or lets it finish what it has queued (`drain`).
    void ReleaseVoice(int handle, bool drain);
    /// Applies a source's volume, pitch and pause to its voices at once.
    void Refresh(AudioSource& s);
    void RefreshAll();

    void PlatformEvents() override;
    void EndFrame() override;
    /// The sounds go on with the frames, not with a picture.
    void EndRedraw() override {}
    void Shutdown() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
