// A real level dressed by its record: its mood, its weather, and its open state put into the store.
#include <gtest/gtest.h>

#include "core/player_prefs.h"
#include "engine/render/camera.h"
#include "level/dressing/level_setup.h"
#include "level/dressing/music_update.h"
#include "level/hud/victory_control.h"
#include "level_fixture.h"

namespace {

class LevelDressingTest : public LevelTest {};

TEST_F(LevelDressingTest, EnteringALevelOpensItInTheStoreAndDressesItByItsRecord) {
    StartLevel("w1c0c0l1");
    Step(2);
    // Open (0) at once in the store's table, so that a run left before its end keeps it.
    EXPECT_EQ(Ledgerwick::PlayerPrefs::GetString("w1c0c0l1").value_or("").substr(0, 2), "0,");
    LevelSetup& setup = *Hub().LevelSettings;
    EXPECT_EQ(setup.Mood(), LevelMoodType::Morning);
    ASSERT_EQ(setup.addedParticles.size(), 1u);
    EXPECT_EQ(setup.addedParticles[0]->Name(), "Leaves");
    EXPECT_EQ(setup.addClouds.size(), 3u);
    EXPECT_FALSE(setup.Storming());
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(LevelDressingTest, TheFarHillsAndTheSkyTravelWithTheCameraAndDoNotJumpAtTheHandOver) {
    StartLevel("w1c0c0l1");
    Step(2);
    engine::Object* far = Hub().LevelSettings->backgroundsParent->Find("MorningBackground/Far");
    engine::Object* sky = Hub().LevelSettings->cloudsParent->Parent();
    ASSERT_NE(far, nullptr);
    ASSERT_NE(sky, nullptr);
    const float far0 = far->transform().Position().x, sky0 = sky->transform().Position().x;
    // The intro camera flies back over the level and hands over to the rig at the spawn, which stands
    // 4 beside it: what the layers follow is the moves of each, never the step between the two.
    engine::Object* cam = &engine::render::Camera::Main()->object();
    float camX = cam->transform().Position().x, travelled = 0;
    auto follow = [&] {
        engine::Object* now = &engine::render::Camera::Main()->object();
        if (now == cam) travelled += now->transform().Position().x - camX;
        cam = now;
        camX = now->transform().Position().x;
    };
    for (int i = 0; i < 900 && !StartButtonShown(); ++i) {
        Step();
        follow();
    }
    EXPECT_LT(travelled, -50) << "the fly-over";
    Flow().BeginRun();
    for (int i = 0; i < 180; ++i) {
        Step();
        follow();
    }
    // The layers move in the physics step, before the rig in its frame: they may lag a frame of its
    // moves, far less than the 4 between the two cameras.
    EXPECT_NEAR(far->transform().Position().x - far0, 0.4f * travelled, 0.5f);
    EXPECT_NEAR(sky->transform().Position().x - sky0, 0.5f * travelled, 0.5f);
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(LevelDressingTest, TheSlowTwinComesInWhileTheKnightStandsAndGoesWhenHeRuns) {
    StartLevel("w1c0c0l1");
    MusicUpdate& music = *Hub().MusicManager;
    BeginRun();
    // Waiting for the run to start, he had no control: the slow version was coming in.
    EXPECT_GT(music.SlowTrackVolume(), MusicUpdate::kSilent);
    Seconds(1.5);
    EXPECT_EQ(music.SlowTrackVolume(), MusicUpdate::kSilent);
    EXPECT_EQ(music.FastTrackVolume(), MusicUpdate::kFull);
    Down(1, true);
    Seconds(1.5);
    EXPECT_EQ(music.SlowTrackVolume(), MusicUpdate::kFull);
    EXPECT_EQ(music.FastTrackVolume(), MusicUpdate::kSilent);
    Up(1);
    Seconds(1.5);
    EXPECT_EQ(music.FastTrackVolume(), MusicUpdate::kFull);
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(LevelDressingTest, TheFinishPlaysTheFanfareWholeAndTheReplayTheTuneAgain) {
    StartLevel("w1c0c0l1");
    MusicUpdate& music = *Hub().MusicManager;
    BeginRun();
    Seconds(1);
    Hub().VictoryManager->FinishLevel();
    Seconds(1.5);
    EXPECT_TRUE(music.FanfarePlaying());
    EXPECT_EQ(music.FastTrackVolume(), MusicUpdate::kFull);
    EXPECT_EQ(music.SlowTrackVolume(), MusicUpdate::kSilent);
    Seconds(2);
    Hub().VictoryManager->ResetScreen();
    Step();
    EXPECT_FALSE(music.FanfarePlaying());
    EXPECT_EQ(NewFaults(), 0u);
}

}  // namespace
