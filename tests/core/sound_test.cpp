/*
 * Runs a SoundManager in a small engine with two audio sources and the test mixer, and checks
 * muting, effect pitch and clip lookup. The fixture wires the hub by hand and moves time with a
 * manual clock, so nothing happens between frames until Run is called. Mute switches pass through
 * PlayerPrefs, which is why the fixture builds on the save folder.
 */
#include <gtest/gtest.h>

#include "core/sound_manager.h"
#include "engine/audio/register.h"
#include "engine/fixture.h"
#include "save_fixture.h"

using Ledgerwick::PlayerPrefs;

namespace {

class SoundTest : public SaveTest {
protected:
    // The base goes first to give the store its folder and keys. The asset root and the audio
    // types are set before the mixer is loaded, since the load relies on both.
    void SetUp() override {
        SaveTest::SetUp();
        engine::Assets::SetRoot(BRACKENHOLT_TEST_CONTENT);
        engine::RegisterAudioTypes();
        engine::InstallAudio(eng);
        engine::World& world = eng.world();
        scene = &world.Persistent();
        engine::Object& o = engine::Object::CreateIn(*scene, nullptr, "Sound");
        music = &o.Add<engine::AudioSource>();
        sfx = &o.Add<engine::AudioSource>();
        hub = &o.Add<SoundManager>();
        hub->mixer = engine::Assets::Load<engine::AudioMixer>("audio/mixer.yaml");
        hub->musicSource = music;
        hub->sfxSource = sfx;
    }
    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(1.0 / 30);
            eng.Frame(false);
        }
    }
    // Must stay declared before the engine, which is built from it: members are made in this order
    // and destroyed in reverse.
    engine::ManualClock clock;
    engine::Engine eng{clock};
    engine::Scene* scene = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* sfx = nullptr;
    SoundManager* hub = nullptr;
};

TEST_F(SoundTest, MutingSetsTheMixerAndSavesTheSwitch) {
    Run();
    EXPECT_EQ(SoundManager::instance.Get(), hub);
    hub->SetIsMusicMute(true);
    EXPECT_FLOAT_EQ(hub->MusicVolume(), -80);
    EXPECT_TRUE(hub->IsMusicMute());
    // No save is called here, so finding the line on disk shows that the setter saves by itself.
    EXPECT_NE(SavedPlain().find("MusicMute : 1 : System.Int32"), std::string::npos);
    hub->SetIsSfxMute(false);
    EXPECT_FALSE(hub->IsSfxMute());
}

TEST_F(SoundTest, OnlyAStoredOneMutesAtTheFirstRun) {
    // Set before the first frame, when the hub takes up the stored switches. A 2 does not mute
    // here, although Settings::MusicOff counts it as on.
    PlayerPrefs::SetInt("MusicMute", 2);
    PlayerPrefs::SetInt("SoundMute", 1);
    Run();
    EXPECT_FALSE(hub->IsMusicMute());
    EXPECT_TRUE(hub->IsSfxMute());
}

TEST_F(SoundTest, EffectsKeepTheLastDrawnPitchUnlessAskedForANewOne) {
    auto clip = std::make_shared<engine::AudioClip>();
    hub->PlaySingle(clip, true);
    const float drawn = sfx->pitch;
    EXPECT_GE(drawn, 0.95f);
    EXPECT_LE(drawn, 1.05f);
    hub->PlaySingle(clip, false);
    EXPECT_FLOAT_EQ(sfx->pitch, drawn);
    // Equal bounds leave one possible result, so the drawn pitch can be compared exactly.
    hub->PlaySingle(clip, 1.2f, 1.2f);
    EXPECT_FLOAT_EQ(sfx->pitch, 1.2f);
}

TEST(SoundDatabaseTest, LookupsAreClampedWithAWarning) {
    SoundDatabase db;
    for (int i = 0; i < 3; ++i) db.Tracks.push_back(std::make_shared<engine::AudioClip>());
    int warnings = 0;
    engine::AddLogListener([&](engine::LogLevel l, std::string_view) { warnings += l == engine::LogLevel::Warning; });
    // With three tracks, -1 falls back to index 0 and 3 to index 2, with one warning for each; the
    // valid index 2 adds none.
    EXPECT_EQ(db.GetAt(-1), db.Tracks[0]);
    EXPECT_EQ(db.GetAt(3), db.Tracks[2]);
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(db.GetAt(2), db.Tracks[2]);
    EXPECT_EQ(warnings, 2);
}

}  // namespace
