#pragma once
// Sounds from .wav and .ogg files. Short ones are decoded whole, a short .ogg when it first plays (a
// level names hundreds of voice lines and effects and plays a few of them); long ones (music) are
// decoded a piece at a time while they play.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// Reads a streamed clip's frames in order, from any point.
class AudioDecoder {
public:
    virtual ~AudioDecoder() = default;
    /// Up to `frames` frames of interleaved 16-bit samples; fewer only at the end.
    virtual int Read(int16_t* out, int frames) = 0;
    virtual void Seek(int64_t frame) = 0;
};

class AudioClip {
public:
    /// Clips longer than this many seconds are streamed.
    static constexpr float kStreamAbove = 10;

    std::string name;
    int channels = 1;
    int frequency = 44100;  ///< Frames per second.
    int64_t frames = 0;
    bool streamed = false;

    /// Seconds.
    float Length() const { return frequency > 0 ? static_cast<float>(frames) / frequency : 0; }
    /// Interleaved samples of a clip that is not streamed, decoded on the first call. A stream that
    /// turns out damaged past its header gives silence of the clip's length, and a log line.
    const std::vector<int16_t>& Samples() const;
    /// A fresh reader over the whole clip (streamed or not).
    std::unique_ptr<AudioDecoder> OpenDecoder() const;

    /// From the bytes of a .wav (PCM 8, 16, 24 or 32 bits, or 32-bit float) or .ogg file. Throws
    /// std::runtime_error. `stream`: -1 decides by length, 0 never, 1 always. With the `file` the bytes
    /// came from, an .ogg keeps only its header and reads the file again when it plays.
    static std::shared_ptr<AudioClip> FromFile(std::vector<unsigned char> bytes, const std::string& name,
                                               int stream = -1, const std::string& file = {});
    /// From samples in -1..1, interleaved.
    static std::shared_ptr<AudioClip> FromSamples(const std::vector<float>& samples, int channels, int frequency,
                                                  const std::string& name, bool stream = false);

private:
    /// The encoded .ogg: kept bytes, or its file read again; empty (and a log line) when it cannot be read.
    std::vector<unsigned char> Encoded() const;

    mutable std::mutex decodeMutex_;
    mutable std::vector<int16_t> pcm_;  // whole clips, and streamed .wav files
    // .ogg files still encoded (streamed ones, and short ones not yet played), when they have no file.
    mutable std::vector<unsigned char> vorbis_;
    std::string file_;
    bool vorbisStream_ = false;       // a streamed .ogg
    mutable bool undecoded_ = false;  // a short .ogg not played yet
};

}  // namespace engine
