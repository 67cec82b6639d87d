#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

int16_t FromFloat(float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

void DecodeWav(const std::vector<unsigned char>& b, AudioClip& clip, std::vector<int16_t>& pcm) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error("not a WAV file");
    int format = 0, bits = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const uint32_t size = U32(b.data() + at + 4);
        const unsigned char* body = b.data() + at + 8;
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
            const size_t count = avail / bytes;
            pcm.resize(count);
            for (size_t i = 0; i < count; ++i) {
                const unsigned char* p = body + i * bytes;
                if (pcmFloat) {
                    float f;
                    std::memcpy(&f, p, 4);
                    pcm[i] = FromFloat(f);
                } else if (bits == 8) {
                    pcm[i] = static_cast<int16_t>((p[0] - 128) << 8);
                } else if (bits == 16) {
                    pcm[i] = static_cast<int16_t>(U16(p));
                } else {
                    pcm[i] = static_cast<int16_t>(U16(p + bytes - 2));  // the top 16 bits
                }
            }
            clip.frames = static_cast<int64_t>(count / clip.channels);
            return;
        }
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error("a WAV file without data");
}

class PcmDecoder : public AudioDecoder {
public:
    PcmDecoder(const std::vector<int16_t>& pcm, int channels) : pcm_(pcm), channels_(channels) {}
    int Read(int16_t* out, int frames) override {
        const int64_t total = static_cast<int64_t>(pcm_.size()) / channels_;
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

class VorbisDecoder : public AudioDecoder {
public:
    VorbisDecoder(const std::vector<unsigned char>& bytes, int channels) : bytes_(bytes), channels_(channels) {
        Open();
    }
    ~VorbisDecoder() override { stb_vorbis_close(v_); }
    int Read(int16_t* out, int frames) override {
        int done = 0;
        while (done < frames) {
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
        if (frame > 0) stb_vorbis_seek(v_, static_cast<unsigned>(frame));
    }

private:
    void Open() {
        int error = 0;
        v_ = stb_vorbis_open_memory(bytes_.data(), static_cast<int>(bytes_.size()), &error, nullptr);
        if (!v_) throw std::runtime_error("cannot read the Ogg Vorbis stream");
    }
    const std::vector<unsigned char>& bytes_;
    stb_vorbis* v_ = nullptr;
    int channels_;
};

}  // namespace

std::unique_ptr<AudioDecoder> AudioClip::OpenDecoder() const {
    if (!vorbis_.empty()) return std::make_unique<VorbisDecoder>(vorbis_, channels);
    return std::make_unique<PcmDecoder>(pcm_, channels);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::vector<unsigned char> bytes, const std::string& name, int stream) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        int error = 0;
        stb_vorbis* v = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
        if (!v) throw std::runtime_error("cannot read the Ogg Vorbis stream");
        const stb_vorbis_info info = stb_vorbis_get_info(v);
        clip->channels = info.channels;
        clip->frequency = static_cast<int>(info.sample_rate);
        clip->frames = stb_vorbis_stream_length_in_samples(v);
        stb_vorbis_close(v);
        if (clip->channels < 1 || clip->channels > 2) throw std::runtime_error("only mono and stereo sounds play");
        clip->streamed = stream == 1 || (stream == -1 && clip->Length() > kStreamAbove);
        if (clip->streamed) {
            clip->vorbis_ = std::move(bytes);
        } else {
            short* out = nullptr;
            int ch = 0, rate = 0;
            const int n = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &ch, &rate, &out);
            if (n < 0 || !out) throw std::runtime_error("cannot decode the Ogg Vorbis stream");
            clip->pcm_.assign(out, out + static_cast<size_t>(n) * ch);
            clip->frames = n;
            free(out);
        }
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
