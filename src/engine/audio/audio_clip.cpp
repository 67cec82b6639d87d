/*
 * Turns .wav and .ogg bytes or float samples into clips, and clips into readers of 16-bit frames.
 * FromFile unpacks a WAV at once but takes only channels, rate and length from an Ogg header. A
 * short Ogg is decoded by the first Samples call, while a streamed one gets a VorbisDecoder with
 * its own copy of the encoded bytes. PcmDecoder serves everything already held as samples, and
 * SilentDecoder stands in when a stream's bytes cannot be read.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/core/log.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

// WAV and Ogg store numbers low byte first. The top byte is widened to unsigned before the shift,
// so that a value of 128 or more does not run into an int's sign bit.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Clamping comes first, so that loud input saturates instead of wrapping: 1.5 gives 32767 and -1
// gives -32767.
int16_t FromFloat(float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

// Walks the chunks that follow the 12-byte RIFF header, each a 4-byte tag, a 4-byte size and a
// body. It returns at the first data chunk, which needs the format read before it; chunks with
// other tags are stepped over.
void DecodeWav(const std::vector<unsigned char>& b, AudioClip& clip, std::vector<int16_t>& pcm) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error("not a WAV file");
    int format = 0, bits = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const uint32_t size = U32(b.data() + at + 4);
        const unsigned char* body = b.data() + at + 8;
        // A chunk may claim more bytes than the file has left. The smaller number is used, so a
        // cut-off data chunk still yields the samples that are present.
        const size_t avail = std::min<size_t>(size, b.size() - at - 8);
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && avail >= 16) {
            format = U16(body);
            clip.channels = U16(body + 2);
            clip.frequency = static_cast<int>(U32(body + 4));
            bits = U16(body + 14);
            if (format == 0xFFFE && avail >= 26) format = U16(body + 24);  // the extensible header's sub-format
            haveFormat = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (!haveFormat) throw std::runtime_error("a WAV file's data comes before its format");
            if (clip.channels < 1 || clip.channels > 2) throw std::runtime_error("only mono and stereo sounds play");
            const int bytes = bits / 8;
            const bool pcmInt = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool pcmFloat = format == 3 && bits == 32;
            if (!pcmInt && !pcmFloat) throw std::runtime_error("unsupported WAV encoding");
            // Counts single samples, not frames, and drops a last sample that is incomplete: 1001
            // bytes of 16-bit data give 500 samples, which is 250 stereo frames.
            const size_t count = avail / bytes;
            pcm.resize(count);
            for (size_t i = 0; i < count; ++i) {
                const unsigned char* p = body + i * bytes;
                if (pcmFloat) {
                    float f;
                    std::memcpy(&f, p, 4);
                    pcm[i] = FromFloat(f);
                } else if (bits == 8) {
                    // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128
                    // becomes 0 and 255 becomes 32512.
                    pcm[i] = static_cast<int16_t>((p[0] - 128) << 8);
                } else if (bits == 16) {
                    pcm[i] = static_cast<int16_t>(U16(p));
                } else {
                    // The most significant bytes come last, so 24-bit samples are read from p + 1
                    // and 32-bit ones from p + 2.
                    pcm[i] = static_cast<int16_t>(U16(p + bytes - 2));  // the top 16 bits
                }
            }
            clip.frames = static_cast<int64_t>(count / clip.channels);
            return;
        }
        // Chunk bodies are padded to an even length that the size leaves out: a size of 5 advances
        // by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error("a WAV file without data");
}

// An Ogg Vorbis file's channels and rate from its first page, and its length from the last page that
// ends a packet: a few bytes read, where opening the stream would unpack all of its setup.
void ReadOggHeader(const std::vector<unsigned char>& b, AudioClip& clip) {
    const auto bad = [] { return std::runtime_error("cannot read the Ogg Vorbis stream"); };
    if (b.size() < 28) throw bad();
    // A page header is 27 bytes followed by a segment table whose length is in byte 26. With one
    // segment the first packet starts at byte 28.
    const size_t packet = 27 + b[26];
    if (b.size() < packet + 16 || b[packet] != 1 || std::memcmp(b.data() + packet + 1, "vorbis", 6) != 0) throw bad();
    clip.channels = b[packet + 11];
    clip.frequency = static_cast<int>(U32(b.data() + packet + 12));
    if (clip.frequency <= 0) throw bad();
    // Searches backwards from the last position where a whole page header fits. The size check
    // above keeps this subtraction from wrapping.
    for (size_t at = b.size() - 27;; --at) {
        if (std::memcmp(b.data() + at, "OggS", 4) == 0 && b[at + 4] == 0) {
            uint64_t granule = 0;
            for (int i = 7; i >= 0; --i) granule = (granule << 8) | b[at + 6 + i];
            // All bits set marks a page on which no packet ends, so it carries no position and the
            // search goes on to an earlier page.
            if (granule != ~uint64_t{0}) {
                clip.frames = static_cast<int64_t>(granule);
                return;
            }
        }
        if (at == 0) throw bad();
    }
}

// Reads samples that belong to the clip through a reference, so the clip must outlive this
// decoder.
class PcmDecoder : public AudioDecoder {
public:
    PcmDecoder(const std::vector<int16_t>& pcm, int channels) : pcm_(pcm), channels_(channels) {}
    int Read(int16_t* out, int frames) override {
        const int64_t total = static_cast<int64_t>(pcm_.size()) / channels_;
        // Near the end this shortens the read: with 100 frames in all, position 90 and 64
        // requested, n is 10. At the end it is 0.
        const int n = static_cast<int>(std::clamp<int64_t>(total - pos_, 0, frames));
        std::memcpy(out, pcm_.data() + pos_ * channels_, sizeof(int16_t) * n * channels_);
        pos_ += n;
        return n;
    }
    void Seek(int64_t frame) override {
        pos_ = std::clamp<int64_t>(frame, 0, static_cast<int64_t>(pcm_.size()) / channels_);
    }

private:
    const std::vector<int16_t>& pcm_;
    int channels_;
    int64_t pos_ = 0;
};

// stb_vorbis reads straight from the memory it was opened on, so the bytes must stay in place
// while v_ is open. The destructor closes v_ before the member bytes_ is freed. When opening fails
// v_ is null and Read returns 0 frames.
class VorbisDecoder : public AudioDecoder {
public:
    VorbisDecoder(std::vector<unsigned char> bytes, int channels) : bytes_(std::move(bytes)), channels_(channels) {
        Open();
    }
    ~VorbisDecoder() override { stb_vorbis_close(v_); }
    int Read(int16_t* out, int frames) override {
        int done = 0;
        while (v_ && done < frames) {
            // The last argument counts shorts over all channels, whereas the result counts frames.
            // One call may give less than was asked for, hence the loop; 0 means the stream has
            // ended.
            const int n = stb_vorbis_get_samples_short_interleaved(v_, channels_, out + done * channels_,
                                                                   (frames - done) * channels_);
            if (n <= 0) break;
            done += n;
        }
        return done;
    }
    void Seek(int64_t frame) override {
        // Back to the start by opening afresh: the decoder's own rewind is unreliable on some streams.
        stb_vorbis_close(v_);
        Open();
        if (v_ && frame > 0) stb_vorbis_seek(v_, static_cast<unsigned>(frame));
    }

private:
    void Open() {
        int error = 0;
        v_ = bytes_.empty() ? nullptr
                            : stb_vorbis_open_memory(bytes_.data(), static_cast<int>(bytes_.size()), &error, nullptr);
    }
    std::vector<unsigned char> bytes_;  // the stream's own copy, freed when it stops
    stb_vorbis* v_ = nullptr;
    int channels_;
};

// A stream that cannot be read: silence of its length.
class SilentDecoder : public AudioDecoder {
public:
    SilentDecoder(int64_t frames, int channels) : frames_(frames), channels_(channels) {}
    int Read(int16_t* out, int frames) override {
        const int n = static_cast<int>(std::clamp<int64_t>(frames_ - pos_, 0, frames));
        std::fill(out, out + static_cast<size_t>(n) * channels_, int16_t{0});
        pos_ += n;
        return n;
    }
    void Seek(int64_t frame) override { pos_ = std::clamp<int64_t>(frame, 0, frames_); }

private:
    int64_t frames_, pos_ = 0;
    int channels_;
};

std::vector<unsigned char> ReadBytes(const std::string& path) {
    // Opened at the end so that tellg gives the file's size. An empty result stands for a failure
    // as well as for an empty file.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::vector<unsigned char> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return {};
    return bytes;
}

}  // namespace

std::vector<unsigned char> AudioClip::Encoded() const {
    if (!vorbis_.empty()) return vorbis_;
    std::vector<unsigned char> bytes = ReadBytes(file_);
    if (bytes.empty()) Error("cannot read the sound {} from {}", name, file_);
    return bytes;
}

const std::vector<int16_t>& AudioClip::Samples() const {
    // The first caller decodes while others wait here. The reference can be used after the lock is
    // released because pcm_ does not change once decoding is done. For a streamed clip this
    // returns early and leaves vorbis_ alone, which lets OpenDecoder call Encoded without the
    // lock.
    std::lock_guard lock(decodeMutex_);
    if (streamed || !undecoded_) return pcm_;
    // Cleared before the attempt, so a failed decode is not repeated: its silence is kept as the
    // clip's samples.
    undecoded_ = false;
    const std::vector<unsigned char> bytes = Encoded();
    short* out = nullptr;
    int ch = 0, rate = 0;
    const int n =
        bytes.empty() ? -1 : stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &ch, &rate, &out);
    const size_t want = static_cast<size_t>(frames) * channels;
    if (n < 0 || !out || ch != channels) {
        Error("cannot decode the sound {}; it plays as silence", name);
        pcm_.assign(want, 0);
    } else {
        // The result is fitted to the header's length: if that says 1000 frames and 990 decode,
        // the last 10 are zeros; if 1100 decode, 100 are cut.
        pcm_.assign(out, out + std::min(want, static_cast<size_t>(n) * ch));
        pcm_.resize(want, 0);  // the header's length holds, so Length() never changes under a caller
    }
    // stb_vorbis allocates the output with malloc, so it is released with free; null is allowed.
    free(out);
    vorbis_.clear();
    vorbis_.shrink_to_fit();
    return pcm_;
}

std::unique_ptr<AudioDecoder> AudioClip::OpenDecoder() const {
    if (streamed && vorbisStream_) {
        std::vector<unsigned char> bytes = Encoded();
        if (bytes.empty()) return std::make_unique<SilentDecoder>(frames, channels);
        return std::make_unique<VorbisDecoder>(std::move(bytes), channels);
    }
    // Streamed WAV files and streamed generated clips come here too, since their samples are
    // already in pcm_.
    return std::make_unique<PcmDecoder>(Samples(), channels);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::vector<unsigned char> bytes, const std::string& name, int stream,
                                               const std::string& file) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        ReadOggHeader(bytes, *clip);
        if (clip->channels < 1 || clip->channels > 2) throw std::runtime_error("only mono and stereo sounds play");
        // Length works here because the header has set frames and frequency. The comparison is
        // strict, so a clip of exactly 10 seconds is not streamed by default.
        clip->streamed = stream == 1 || (stream == -1 && clip->Length() > kStreamAbove);
        clip->vorbisStream_ = clip->streamed;
        clip->undecoded_ = !clip->streamed;
        // Decoded as it plays, or whole when it first plays; until then read again from its file, if it
        // has one, rather than kept.
        clip->file_ = file;
        // Without a file these bytes are the only source for later decoding, so the clip takes
        // them over.
        if (file.empty()) clip->vorbis_ = std::move(bytes);
        return clip;
    }
    DecodeWav(bytes, *clip, clip->pcm_);
    clip->streamed = stream == 1 || (stream == -1 && clip->Length() > kStreamAbove);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(const std::vector<float>& samples, int channels, int frequency,
                                                  const std::string& name, bool stream) {
    if (channels < 1 || channels > 2) throw std::runtime_error("only mono and stereo sounds play");
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->channels = channels;
    clip->frequency = frequency;
    clip->pcm_.resize(samples.size());
    std::transform(samples.begin(), samples.end(), clip->pcm_.begin(), FromFloat);
    clip->frames = static_cast<int64_t>(samples.size()) / channels;
    clip->streamed = stream;
    return clip;
}

}  // namespace engine
