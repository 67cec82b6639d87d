// The level's two versions of its tune: the crossfade by the knight's standing, the mute, and the pair
// that stays together when the sound hub picks again.
#include <gtest/gtest.h>

#include "core/level_asset.h"
#include "core/sound_manager.h"
#include "core/world_database.h"
#include "level/dressing/music_update.h"
#include "scenery_fixture.h"

namespace {

class MusicTest : public SceneryTest {
protected:
    void SetUp() override { Open({"Music"}); }
    void Load(bool bonus) {
        LevelAsset* level = WorldDatabase::GetLevelAt(1, 0, 0, 1);
        ASSERT_NE(level, nullptr);
        level->isBonus = bonus;
        scene = eng.world().LoadSceneNow("Music");
        ASSERT_NE(scene, nullptr);
        music = Find("Music")->Get<MusicUpdate>();
        hub = SoundManager::instance.Get();
        ASSERT_NE(music, nullptr);
        ASSERT_NE(hub, nullptr);
    }
    void TearDown() override {
        WorldDatabase::SetCurrentLevel(nullptr);
        SceneryTest::TearDown();
    }
    std::string Playing() const { return hub->musicSource->clip ? hub->musicSource->clip->name : ""; }
    std::string SlowPlaying() const { return music->slowTrackSource->clip ? music->slowTrackSource->clip->name : ""; }

    engine::Scene* scene = nullptr;
    MusicUpdate* music = nullptr;
    SoundManager* hub = nullptr;
};

TEST_F(MusicTest, TheSlowTwinTakesOverWhileTheKnightStandsAndMutingLeavesTheCrossfadeAlone) {
    Load(false);
    EXPECT_FALSE(music->Enabled());
    music->SetEnabled(true);
    Step();
    music->SetEnabled(false);  // the knight's state is given below, frame by frame
    EXPECT_EQ(music->SlowTrackVolume(), MusicUpdate::kSilent);

    music->Track(true, false);
    Seconds(1.5);
    EXPECT_EQ(music->SlowTrackVolume(), MusicUpdate::kFull);
    EXPECT_EQ(music->FastTrackVolume(), MusicUpdate::kSilent);
    music->Track(true, false);  // still standing: nothing new starts
    music->Track(false, false);
    Seconds(1.5);
    EXPECT_EQ(music->SlowTrackVolume(), MusicUpdate::kSilent);
    EXPECT_EQ(music->FastTrackVolume(), MusicUpdate::kFull);

    music->Track(true, true);
    EXPECT_EQ(music->MusicVolume(), MusicUpdate::kSilent);
    Seconds(1.5);
    EXPECT_EQ(music->FastTrackVolume(), MusicUpdate::kFull);
    music->Track(false, false);
    EXPECT_EQ(music->MusicVolume(), MusicUpdate::kFull);
    // The fade runs on real time, through a stopped clock.
    engine::Time::SetTimeScale(0);
    music->Track(true, false);
    Seconds(1.5);
    EXPECT_EQ(music->SlowTrackVolume(), MusicUpdate::kFull);
}

TEST_F(MusicTest, ALaterPickOfTheSoundHubNeverPartsTheTuneFromItsTwin) {
    Load(false);
    const int paired = hub->SelectedClipIndex;
    const std::string tune = Playing();
    EXPECT_EQ(SlowPlaying(), "level" + std::to_string(paired + 1) + "_calm");
    EXPECT_EQ(tune, "level" + std::to_string(paired + 1));
    Seconds(2);
    for (int i = 0; i < 6; ++i) {
        eng.world().sceneLoaded.Raise(*scene, engine::LoadMode::Additive);
        EXPECT_EQ(hub->SelectedClipIndex, paired);
        EXPECT_EQ(Playing(), tune);
        EXPECT_EQ(SlowPlaying(), "level" + std::to_string(paired + 1) + "_calm");
        // Still in step: the tune goes on where its twin is.
        EXPECT_NEAR(hub->musicSource->Time(), music->slowTrackSource->Time(), 1e-3);
        EXPECT_TRUE(hub->musicSource->IsPlaying());
    }
}

TEST_F(MusicTest, TheVictoryFanfareIsHeardWholeAndAReplayBringsBackTheTuneInStep) {
    Load(false);
    const std::string tune = Playing();
    music->Track(false, false);
    Seconds(2);
    // The level's end plays the fanfare on the music source, once, and takes the knight's control.
    hub->musicSource->clip = music->VictoryScreenTrack;
    hub->musicSource->loop = false;
    hub->musicSource->Play();
    music->Track(true, false);
    Seconds(1.5);
    EXPECT_EQ(music->FastTrackVolume(), MusicUpdate::kFull);
    EXPECT_EQ(music->SlowTrackVolume(), MusicUpdate::kSilent);

    music->ResetTracks();
    EXPECT_EQ(Playing(), tune);
    EXPECT_TRUE(hub->musicSource->loop);
    EXPECT_EQ(hub->musicSource->Time(), music->slowTrackSource->Time());
    // Waiting for the replay's run, he stands: the slow twin comes back.
    music->Track(true, false);
    Seconds(1.5);
    EXPECT_EQ(music->SlowTrackVolume(), MusicUpdate::kFull);
}

TEST_F(MusicTest, ABonusLevelKeepsItsOwnPair) {
    Load(true);
    EXPECT_EQ(Playing(), "bonus");
    EXPECT_EQ(SlowPlaying(), "bonus_calm");
    for (int i = 0; i < 4; ++i) {
        eng.world().sceneLoaded.Raise(*scene, engine::LoadMode::Additive);
        EXPECT_EQ(Playing(), "bonus");
        EXPECT_EQ(SlowPlaying(), "bonus_calm");
    }
}

}  // namespace
