/*
 * Plays sounds through the audio system and measures the mix it renders, with no sound card
 * needed. SetUp registers the audio types, adds the system and loads a scene with an effects and a
 * music source, but opens no output: a test chooses a loopback, or tries a device that does not
 * exist. The fixture's Play moves the game by one frame and renders just that much sound, so game
 * time and mix stay in step. Sines of known height and pitch go in; Peak and Crossings read
 * loudness and frequency back from the samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "fixture.h"

using engine::AudioClip;
using engine::AudioSource;

namespace {

constexpr int kRate = 48000;
constexpr double kPi = 3.14159265358979323846;

/// A stereo sine, the same on both sides.
std::vector<float> Sine(double hz, double seconds, float amplitude, int rate = kRate) {
    // Rounded, so that a product falling just below a whole number does not lose a frame.
    const int frames = static_cast<int>(std::lround(seconds * rate));
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i)
        out[2 * i] = out[2 * i + 1] = amplitude * static_cast<float>(std::sin(2 * kPi * hz * i / rate));
    return out;
}

/// A 16-bit PCM WAV file of interleaved samples.
std::vector<unsigned char> Wav(const std::vector<float>& samples, int channels, int rate) {
    std::vector<unsigned char> b;
    // WAV numbers are little-endian. Shifting writes the low byte first whatever the host's own
    // order.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(static_cast<unsigned char>(v));
        b.push_back(static_cast<unsigned char>(v >> 8));
    };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    // The RIFF size counts what follows it: 36 more bytes of header, then the data. The whole
    // header is 44 bytes.
    u32(36 + data);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    // Bytes per second: 48000 frames of 2 channels at 2 bytes make 192000. The next field is the
    // size of one frame, 4 bytes.
    u32(static_cast<uint32_t>(rate * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    tag("data");
    u32(data);
    // 0.8 becomes 26214. Going through int16_t first keeps the bits of negative samples as two's
    // complement.
    for (float s : samples) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767))));
    return b;
}

/// The loudest sample of the second half, after any change of gain has settled.
float Peak(const std::vector<float>& v) {
    float p = 0;
    // Takes in both channels. An empty mix gives 0.
    for (size_t i = v.size() / 2; i < v.size(); ++i) p = std::max(p, std::abs(v[i]));
    return p;
}

/// Crossings of zero upward on the left channel.
int Crossings(const std::vector<float>& v) {
    int n = 0;
    // Samples are interleaved, so a step of 2 stays on the left. Counting "below zero, then zero
    // or above" takes a sample of exactly 0 once, which makes one crossing a wave; silence gives
    // none.
    for (size_t i = 2; i < v.size(); i += 2)
        if (v[i - 2] < 0 && v[i] >= 0) ++n;
    return n;
}

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The types are registered before the scene is loaded, since the scene's objects carry
        // audio sources that are read by type.
        engine::RegisterAudioTypes();
        audio = &eng.AddSystem<engine::AudioSystem>();
        eng.world().SetBuild(engine::SceneLoader::List("audio/scenes"));
        scene = eng.world().LoadSceneNow("speakers");
        ASSERT_NE(scene, nullptr);
        effects = scene->Find("Effects")->Get<AudioSource>();
        music = scene->Find("Music")->Get<AudioSource>();
        // The mixer is reached through the effects source's output, so levels set on it act on the
        // sound that source plays.
        mixer = effects->output.mixer.get();
        ASSERT_TRUE(mixer);
    }
    /// One frame of `dt` seconds, then what the mix played over it.
    std::vector<float> Play(double dt = 0.05) {
        clock.Advance(dt);
        eng.Frame(false);
        // The result is interleaved stereo, twice as many floats as frames. Tests often drop the
        // first piece after a change, because the gain is still moving in it.
        return audio->Render(static_cast<int>(std::lround(dt * kRate)));
    }
    engine::AudioSystem* audio = nullptr;
    engine::Scene* scene = nullptr;
    AudioSource* effects = nullptr;
    AudioSource* music = nullptr;
    engine::AudioMixer* mixer = nullptr;
};

TEST_F(AudioTest, ASineFromAWavFilePlaysAtItsVolumeThroughTheMixer) {
    ASSERT_TRUE(audio->OpenLoopback(kRate));
    char dir[] = "/tmp/brackenholt-sound-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string root = dir;
    std::filesystem::create_directories(root + "/sounds");
    {
        const auto bytes = Wav(Sine(440, 1, 0.8f), 2, kRate);
        std::ofstream(root + "/sounds/sine.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    engine::Assets::SetRoot(root);
    effects->clip = engine::Assets::Load<AudioClip>("sounds/sine.wav");
    // The clip plays after its file has gone, so loading it must have taken in all the sound it
    // needs.
    std::filesystem::remove_all(root);
    ASSERT_FALSE(effects->clip->streamed);
    EXPECT_NEAR(effects->clip->Length(), 1.0f, 1e-4);
    // With no limit given, 10.5 s is streamed while the 1 s clip above is held whole.
    EXPECT_TRUE(AudioClip::FromFile(Wav(Sine(440, 10.5, 0.1f), 2, kRate), "long")->streamed);

    struct Case {
        float volume, masterDb, sfxDb, peak;
    };
    // -6.0206 dB halves the amplitude, and decibels along the path add up: both groups at that
    // level give 0.8 * 0.5 * 0.5 = 0.2. At -80 dB the factor is 0.0001, which is silence within
    // the tolerance.
    for (Case c : {Case{1, 0, 0, 0.8f}, Case{0.5f, 0, 0, 0.4f}, Case{1, 0, -6.0206f, 0.4f},
                   Case{1, -6.0206f, -6.0206f, 0.2f}, Case{1, 0, -80, 0}, Case{1, -80, 0, 0}}) {
        effects->volume = c.volume;
        ASSERT_TRUE(mixer->SetFloat("masterVol", c.masterDb));
        ASSERT_TRUE(mixer->SetFloat("sfxVol", c.sfxDb));
        // Started again for each case, so that the 1 s clip cannot run out during the loop.
        effects->Play();
        Play();
        const auto out = Play();
        EXPECT_NEAR(Peak(out), c.peak, 0.01f)
            << "volume " << c.volume << ", master " << c.masterDb << " dB, effects " << c.sfxDb << " dB";
    }
    // The last case left the master at -80, and the mixer must report the value it was given.
    EXPECT_FLOAT_EQ(mixer->GetFloat("masterVol"), -80);
    EXPECT_FALSE(mixer->SetFloat("voiceVol", 0));

    // A one-shot plays over the clip at its own share of the volume; the listener's volume is over all.
    mixer->SetFloat("masterVol", 0);
    mixer->SetFloat("sfxVol", 0);
    // The clip itself is stopped first, or its 0.8 would be added to the one-shot's 0.8 * 0.25 =
    // 0.2.
    effects->Stop();
    effects->volume = 1;
    effects->PlayOneShot(effects->clip, 0.25f);
    Play();
    EXPECT_NEAR(Peak(Play()), 0.2f, 0.01f);
    engine::AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(Peak(Play()), 0.1f, 0.01f);
    // The listener's volume is set statically and not on an object of this scene, so the test puts
    // it back.
    engine::AudioListener::SetVolume(1);
}

TEST_F(AudioTest, TheLoopbackMixShowsClipping) {
    ASSERT_TRUE(audio->OpenLoopback(kRate));
    const auto loud = AudioClip::FromSamples(Sine(440, 1, 0.8f), 2, kRate, "loud");
    effects->clip = music->clip = loud;
    effects->Play();
    music->Play();  // started in the same frame: in step, so the two add up
    Play();
    // 0.8 + 0.8 comes out as 1.6: the rendered floats are not held to 1, so a mix that is too loud
    // can be measured.
    EXPECT_NEAR(Peak(Play()), 1.6f, 0.02f);
}

TEST_F(AudioTest, ASpatialSourceFadesWithItsDistanceFromTheListener) {
    ASSERT_TRUE(audio->OpenLoopback(kRate));
    effects->clip = AudioClip::FromSamples(Sine(440, 1, 0.8f), 2, kRate, "tone");
    effects->loop = true;
    effects->spatial = true;
    effects->minDistance = 10;
    effects->maxDistance = 30;
    effects->Play();
    Play();
    // Without a listener nothing fades.
    EXPECT_NEAR(Peak(Play()), 0.8f, 0.01f);

    engine::Object& ear = engine::Object::Create("Ear");
    ear.Add<engine::AudioListener>();
    struct Case {
        float distance, peak;
    };
    // Up to the minimum distance the sound is whole, then it falls in a straight line to nothing
    // at the maximum: at 20 the share is (30 - 20) / (30 - 10) = 0.5, so 0.4.
    for (Case c : {Case{0, 0.8f}, Case{10, 0.8f}, Case{20, 0.4f}, Case{30, 0}, Case{60, 0}}) {
        // Placed relative to the source, so the result does not depend on where the scene puts it.
        ear.transform().SetPosition(effects->transform().Position() + glm::vec3(0, 0, c.distance));
        Play();
        EXPECT_NEAR(Peak(Play()), c.peak, 0.01f) << "at " << c.distance;
    }
    // A plain source beside it is heard whole wherever the listener stands.
    effects->spatial = false;
    Play();
    EXPECT_NEAR(Peak(Play()), 0.8f, 0.01f);
    ear.Destroy();
}

// Two measures look for a bad seam: a click shows as a large step between neighbouring samples, a
// gap as a run of near silence. The last argument of FromSamples asks for a stream even though the
// clip is short.
TEST_F(AudioTest, AStreamedLoopGoesRoundWithoutAGap) {
    ASSERT_TRUE(audio->OpenLoopback(kRate));
    // 0.7 s of a 480 Hz tone: whole waves, with the loop point inside a buffer of the stream.
    music->clip = AudioClip::FromSamples(Sine(480, 0.7, 0.5f), 2, kRate, "tune", true);
    music->Play();
    std::vector<float> out;
    for (int i = 0; i < 60; ++i) {  // 3 s: four times round
        auto piece = Play();
        out.insert(out.end(), piece.begin(), piece.end());
    }
    // The mix starts a little after the first frame; from the first sound on, nothing drops out.
    size_t start = 0;
    while (start < out.size() && std::abs(out[start]) < 0.01f) ++start;
    // At least three quarters of the 3 s must remain to be checked. That is 2.25 s, enough to
    // cross the 0.7 s loop point three times.
    ASSERT_LT(start, out.size() / 4);
    float jump = 0;
    int quiet = 0, longestQuiet = 0;
    for (size_t i = start + 2; i < out.size(); i += 2) {
        jump = std::max(jump, std::abs(out[i] - out[i - 2]));
        quiet = std::abs(out[i]) < 0.005f ? quiet + 1 : 0;
        longestQuiet = std::max(longestQuiet, quiet);
    }
    // A wave of 100 samples and amplitude 0.5 moves at most 0.0314 from one sample to the next.
    EXPECT_LT(jump, 0.04f);
    // Near zero the tone moves about 0.031 a sample, so an unbroken one has hardly a single sample
    // within 0.005 of zero before it is out again.
    EXPECT_LE(longestQuiet, 2);
    EXPECT_GT(Peak(out), 0.49f);
    EXPECT_TRUE(music->IsPlaying());
    // The time is the place within the clip, not the 3 s that have been played.
    EXPECT_LT(music->Time(), 0.7f);
}

TEST_F(AudioTest, PitchChangesSpeedAndLength) {
    ASSERT_TRUE(audio->OpenLoopback(kRate));
    const auto clip = AudioClip::FromSamples(Sine(440, 0.5, 0.5f), 2, kRate, "beep");
    for (float pitch : {1.0f, 2.0f}) {
        effects->clip = clip;
        effects->pitch = pitch;
        effects->Play();
        std::vector<float> out;
        for (int i = 0; i < 4; ++i) {  // 0.2 s
            auto piece = Play();
            out.insert(out.end(), piece.begin(), piece.end());
        }
        // 440 Hz over 0.2 s is 88 waves, and 176 at double pitch. The margin grows with the pitch.
        EXPECT_NEAR(Crossings(out), 88 * pitch, 3 * pitch) << "pitch " << pitch;
        for (int i = 0; i < 2; ++i) Play();  // 0.3 s: done only at double speed
        // At double pitch the 0.5 s clip lasts 0.25 s, so it is over by now; at normal pitch it
        // has 0.2 s to go.
        EXPECT_EQ(effects->IsPlaying(), pitch == 1.0f) << "pitch " << pitch;
        for (int i = 0; i < 6; ++i) Play();
        EXPECT_FALSE(effects->IsPlaying());
        EXPECT_LT(Peak(Play()), 1e-4f);
    }
}

TEST_F(AudioTest, OggVorbisPlaysDecodedWholeOrStreamed) {
    ASSERT_TRUE(audio->OpenLoopback(kRate));
    const auto whole = engine::Assets::Load<AudioClip>("audio/chime.ogg");  // half a second of 440 Hz, mono
    ASSERT_FALSE(whole->streamed);
    EXPECT_NEAR(whole->Length(), 0.5f, 1e-3);
    EXPECT_EQ(whole->frequency, 22050);
    std::ifstream in(std::string(BRACKENHOLT_TEST_CONTENT) + "/audio/chime.ogg", std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A limit of 1 forces streaming even for this short file, so the same bytes can be compared
    // both ways.
    const auto streamed = AudioClip::FromFile(bytes, "chime", 1);
    ASSERT_TRUE(streamed->streamed);
    EXPECT_EQ(streamed->frames, whole->frames);
    for (const auto& clip : {whole, streamed}) {
        effects->clip = clip;
        effects->Play();
        std::vector<float> out;
        for (int i = 0; i < 4; ++i) {
            auto piece = Play();
            out.insert(out.end(), piece.begin(), piece.end());
        }
        // The file runs at 22050 Hz and the mix at 48000. Still finding 88 waves shows that the
        // clip is resampled rather than played too fast.
        EXPECT_NEAR(Crossings(out), 88, 3) << (clip->streamed ? "streamed" : "whole");
        EXPECT_GT(Peak(out), 0.2f);
        effects->Stop();
    }
}

// A short .ogg is decoded when it first plays; a stream damaged past its header plays as silence of
// its length rather than failing a scene's load, and one without a readable header is refused at once.
TEST_F(AudioTest, DamagedOggVorbisIsSilentOrRefused) {
    std::ifstream in(std::string(BRACKENHOLT_TEST_CONTENT) + "/audio/chime.ogg", std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 200u);
    auto damaged = bytes;
    const auto lastPage = std::find_end(bytes.begin(), bytes.end(), std::begin("OggS"), std::begin("OggS") + 4);
    ASSERT_GT(lastPage - bytes.begin(), 200);
    // The first 100 bytes keep the stream's opening header readable, and the last page carries the
    // final sample position, from which the length can still be told.
    std::fill(damaged.begin() + 100, damaged.begin() + (lastPage - bytes.begin()), 0x5a);  // all but the last page
    const auto clip = AudioClip::FromFile(damaged, "chime");
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-3);
    // The clip is mono, so there is one sample for each frame, damaged or not.
    EXPECT_EQ(clip->Samples().size(), static_cast<size_t>(clip->frames));
    // 40 bytes end inside the first Ogg page, before the Vorbis header is complete.
    EXPECT_THROW(AudioClip::FromFile({bytes.begin(), bytes.begin() + 40}, "cut"), std::runtime_error);
    auto noVorbis = bytes;
    // The first page's own header takes 28 bytes, so this byte is the first of the Vorbis
    // identification packet.
    noVorbis[28] = 'x';
    EXPECT_THROW(AudioClip::FromFile(noVorbis, "odd"), std::runtime_error);
    // A clip read from its file when it plays, whose file has gone since: silence of its length.
    const std::string file = ::testing::TempDir() + "/gone.ogg";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A limit of 0 keeps the clip whole and 1 makes it a stream. Both are made while the file
    // exists and read after it is removed, one through Samples, the other through a decoder.
    const auto whole = AudioClip::FromFile(bytes, "gone", 0, file);
    const auto streamed = AudioClip::FromFile(bytes, "gone", 1, file);
    std::filesystem::remove(file);
    EXPECT_EQ(whole->Samples(), std::vector<int16_t>(static_cast<size_t>(whole->frames), 0));
    // Filled with 7 so that the zeros checked below must have been written by Read. The 100 extra
    // places show that it stops at the clip's length.
    std::vector<int16_t> out(static_cast<size_t>(streamed->frames) + 100, 7);
    EXPECT_EQ(streamed->OpenDecoder()->Read(out.data(), static_cast<int>(out.size())), streamed->frames);
    EXPECT_TRUE(std::all_of(out.begin(), out.begin() + streamed->frames, [](int16_t v) { return v == 0; }));
}

TEST_F(AudioTest, PausesSilenceTheMixAndHoldTheTime) {
    ASSERT_TRUE(audio->OpenLoopback(kRate));
    music->clip = AudioClip::FromSamples(Sine(440, 2, 0.5f), 2, kRate, "tune");
    music->Play();
    Play();
    EXPECT_GT(Peak(Play()), 0.4f);
    const float t = music->Time();

    music->Pause();
    // The source reports the pause at once, before another frame has run.
    EXPECT_FALSE(music->IsPlaying());
    Play();
    EXPECT_LT(Peak(Play()), 1e-4f);
    // Two frames have passed since the time was taken, and none of it may count.
    EXPECT_FLOAT_EQ(music->Time(), t);
    music->UnPause();
    Play();
    EXPECT_GT(Peak(Play()), 0.4f);

    // The source itself is not touched in this round or the next, yet it must fall silent and come
    // back when the listener or the whole engine is paused and resumed.
    engine::AudioListener::SetPause(true);
    Play();
    EXPECT_LT(Peak(Play()), 1e-4f);
    engine::AudioListener::SetPause(false);
    Play();
    EXPECT_GT(Peak(Play()), 0.4f);

    eng.SetPaused(true);
    Play();
    EXPECT_LT(Peak(Play()), 1e-4f);
    eng.SetPaused(false);
    Play();
    EXPECT_GT(Peak(Play()), 0.4f);
}

TEST_F(AudioTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    std::vector<std::string> lines;
    const int id = engine::AddLogListener([&](engine::LogLevel, std::string_view s) { lines.emplace_back(s); });
    EXPECT_FALSE(audio->Open("no such device"));
    // The second failure must add no line of its own, which the count below checks.
    EXPECT_FALSE(audio->Open("no such device"));
    engine::RemoveLogListener(id);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("silent"), std::string::npos);

    const int faults = engine::FaultCount();
    effects->clip = AudioClip::FromSamples(Sine(440, 0.3, 0.5f), 2, kRate, "beep");
    effects->Play();
    effects->PlayOneShot(effects->clip);
    EXPECT_TRUE(effects->IsPlaying());
    Play();
    Play();
    // Without a device the sources still keep time by the game clock: two frames are 0.1 s. After
    // five more, 0.35 s have passed and the 0.3 s clip is over.
    EXPECT_NEAR(effects->Time(), 0.1f, 1e-4);
    for (int i = 0; i < 5; ++i) Play();
    EXPECT_FALSE(effects->IsPlaying());
    // Rendering without an output still gives a buffer of the full size, 100 stereo frames of
    // zeros.
    EXPECT_EQ(audio->Render(100), std::vector<float>(200, 0.0f));
    EXPECT_EQ(engine::FaultCount(), faults);
}

TEST_F(AudioTest, MixerContentErrorsNameWhatWasExpected) {
    struct Case {
        const char* yaml;
        const char* message;
    };
    // 2:21 is the column of the group's name, not of the exposed key before it. The second text
    // nests its repeated name, so names must be unique over the whole tree and not just among
    // siblings.
    for (Case c : {Case{"groups: [{name: Master}]\nexposed: {musicVol: Music}\n", ":2:21: no group 'Music' to expose"},
                   Case{"groups: [{name: Master, children: [{name: Master}]}]\n", "group 'Master' is given twice"},
                   Case{"groups: [{name: Master}, {name: Other}]\n", "a mixer has one top group"},
                   Case{"groups: [{name: Master, gain: 2}]\n", "a group has no 'gain'"}}) {
        std::string error;
        try {
            engine::AudioMixer::FromYaml(YAML::Load(c.yaml), "audio/broken.yaml");
        } catch (const engine::ContentError& e) {
            error = e.what();
        }
        EXPECT_NE(error.find("audio/broken.yaml:"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    engine::LoadContext ctx;
    ctx.file = "scenes/x.yaml";
    engine::AudioMixerGroupRef ref;
    std::string error;
    try {
        // A source's output is written as a mixer file and a group joined by '#'. The mixer itself
        // exists here, so the message can list its groups.
        engine::ReadValue(YAML::Load("audio/mixer.yaml#Voices"), ref, ctx);
    } catch (const engine::ContentError& e) {
        error = e.what();
    }
    EXPECT_NE(error.find("has no group 'Voices' (expected one of: Master, Music, FastTrack, SlowTrack, SFX)"),
              std::string::npos)
        << error;
}

}  // namespace
