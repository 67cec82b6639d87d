// The knight on a flat test track: running, stopping, jumping, belts, hits, lives, death and resets,
// driven by fingers on the screen's halves as a player drives him.
#include <algorithm>

#include "core/inventory_script.h"
#include "core/pref_keys.h"
#include "core/settings.h"
#include "level/run/checkpoints.h"
#include "level_fixture.h"

namespace {

class KnightTest : public LevelTest {
protected:
    /// The highest y over `seconds` while a finger holds the jump half for `hold` seconds.
    float JumpPeak(double hold, double seconds = 1.8) {
        Down(1, false);
        float peak = At().y;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (i == static_cast<int>(hold * 60)) Up(1);
            Step();
            peak = std::max(peak, At().y);
        }
        return peak;
    }
};

TEST_F(KnightTest, RunsStopsAndJumpsAsThePlayerHoldsTheHalves) {
    StartLevel("w0c0c0l1");
    BeginRun();
    const float x0 = At().x;
    Seconds(1);
    EXPECT_NEAR(At().x - x0, 4.88f, 0.1f);

    // Two fingers on the stop half: one stop, and he stays; lifting one keeps him stopped.
    Down(2, true);
    Down(3, true);
    Step(2);
    const float stoppedAt = At().x;
    Seconds(0.5);
    EXPECT_NEAR(At().x, stoppedAt, 1e-3f);
    EXPECT_EQ(Knight().StopCount, 1);
    EXPECT_NEAR(Knight().StopTime, 0.5f, 0.05f);
    Up(2);
    Step(2);
    EXPECT_NEAR(At().x, stoppedAt, 0.1f) << "the other finger stops him again on the next frame";
    EXPECT_EQ(Knight().StopCount, 2) << "a new stop";
    Up(3);
    Seconds(0.5);
    EXPECT_GT(At().x, stoppedAt + 2);

    // A full jump and a tap: the heights the level design counts on.
    const float ground = At().y;
    EXPECT_NEAR(JumpPeak(1.0) - ground, 2.85f, 0.15f);
    Seconds(0.3);
    const float tap = JumpPeak(0.1) - ground;
    EXPECT_GT(tap, 1.3f);
    EXPECT_LT(tap, 1.8f);
    EXPECT_EQ(PrefKeys::TotalJumps(), 2);
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(KnightTest, AStopAskedForInTheAirComesOnLandingAndCountsOnce) {
    StartLevel("w0c0c0l1");
    BeginRun();
    Down(1, false);
    Step(3);
    Up(1);
    Step(10);
    ASSERT_FALSE(Knight().Grounded());
    Down(2, true);
    Step(5);
    EXPECT_EQ(Knight().StopCount, 0);
    for (int i = 0; i < 120 && !Knight().Grounded(); ++i) Step();
    Step(2);
    const float x = At().x;
    Step(20);
    EXPECT_NEAR(At().x, x, 1e-3f);
    EXPECT_EQ(Knight().StopCount, 1);
    // Released on the ground: no toot.
    Up(2);
    Step();
    EXPECT_FALSE(Input().IsStoping());
}

class AirJumpTest : public KnightTest, public ::testing::WithParamInterface<int> {};

TEST_P(AirJumpTest, OnlyADoubleJumperJumpsInTheAirAndOnlyAfterReleasing) {
    const int character = GetParam();
    StartLevel("w0c0c0l1", character);
    BeginRun();
    // The Jester's introduction closes in 0.4 s and takes the touches meanwhile.
    Seconds(0.5);
    Down(1, false);
    Step(2);
    Up(1);
    Seconds(0.35);
    const float before = At().y;
    Down(1, false);
    Step(20);
    Up(1);
    EXPECT_EQ(At().y > before + 0.5f, character == 2);
    EXPECT_EQ(PrefKeys::TotalDoubleJumps(), character == 2 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Characters, AirJumpTest, ::testing::Values(0, 2));

TEST_F(KnightTest, BeltsCarryHimEvenStoppedAndFastDoublesOnlyHisOwnRunning) {
    StartLevel("w0c0c0l1");
    BeginRun();
    // Past the gap at 90 with a jump, onto the far ground.
    Knight().transform().SetPosition({125, 0.02f, 0});
    Step(2);
    Down(2, true);
    for (int i = 0; i < 120 && At().x < 130; ++i) Step();
    Up(2);
    for (int i = 0; i < 120 && !Knight().treadmill; ++i) Step();
    ASSERT_TRUE(Knight().treadmill);
    Down(2, true);
    Step(2);
    float x = At().x;
    Seconds(0.5);
    EXPECT_NEAR(At().x - x, 1.22f, 0.1f) << "forward at half his speed";
    Up(2);
    Knight().SpeedFactor = 2;
    x = At().x;
    Seconds(0.25);
    EXPECT_NEAR(At().x - x, (2 * 4.88f + 2.44f) * 0.25f, 0.2f);
    Knight().SpeedFactor = 1;

    for (int i = 0; i < 600 && At().x < 151; ++i) Step();
    ASSERT_TRUE(Knight().treadmill);
    Down(2, true);
    Step(2);
    x = At().x;
    Seconds(0.5);
    EXPECT_NEAR(At().x - x, -1.22f, 0.1f) << "a turned belt carries him back";
}

struct HitCase {
    const char* name;
    int character;
    bool shield, invincible;
    int livesAfterFirst;
    bool deadAfterSecond;
};

class HitTest : public KnightTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, LivesShieldAndTheInvincibleOption) {
    const HitCase c = GetParam();
    StartLevel("w0c0c0l1", c.character);
    if (c.invincible) Settings::SetInvincible(true);
    BeginRun();
    Knight().ShieldActive = c.shield;
    Knight().transform().SetPosition({66, 0.02f, 0});
    for (int i = 0; i < 120 && At().x < 70.5f && !Knight().IsDead(); ++i) Step();
    Step(2);
    EXPECT_EQ(Knight().currentLives, c.livesAfterFirst);
    EXPECT_EQ(Knight().IsDead(), c.livesAfterFirst < 1);
    if (c.livesAfterFirst >= 1) {
        // Knocked back off the spikes; the flash (or the shield's second) is over in 1 s.
        EXPECT_LT(At().x, 70);
        Seconds(1.2);
        Knight().transform().SetPosition({68, 0.02f, 0});
        for (int i = 0; i < 120 && !Knight().IsDead() && At().x < 70.5f; ++i) Step();
        Step(2);
        EXPECT_EQ(Knight().IsDead(), c.deadAfterSecond);
    }
    EXPECT_EQ(NewFaults(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Protections, HitTest,
                         ::testing::Values(HitCase{"Knight", 0, false, false, 0, true},
                                           HitCase{"BlackKnight", 1, false, false, 1, true},
                                           HitCase{"Shield", 0, true, false, 1, true},
                                           HitCase{"Invincible", 0, false, true, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KnightTest, ADeathSlidesHidesHimAndCountsAndAResetBringsHimBackWhole) {
    StartLevel("w0c0c0l1");
    BeginRun();
    Knight().transform().SetPosition({66, 0.02f, 0});
    for (int i = 0; i < 120 && !Knight().IsDead(); ++i) Step();
    ASSERT_TRUE(Knight().IsDead());
    EXPECT_FALSE(Knight().ControlEnabled);
    EXPECT_FALSE(Hub().Clock->ControlTime);
    EXPECT_EQ(PrefKeys::TotalDeaths(), 1);
    EXPECT_EQ(Hub().CheckTracker->deaths, 1);
    // The input panel is hidden by the fatal hit: a press does nothing.
    EXPECT_FALSE(Input().object().ActiveSelf());
    Seconds(2.5 + 1.5 + 0.1);
    EXPECT_EQ(Knight().DeathTime, 0) << "the death has ended";
    EXPECT_FALSE(Knight().characterCollider->Enabled());

    Knight().ResetToStart();
    Step();
    EXPECT_FALSE(Knight().IsDead());
    EXPECT_TRUE(Knight().characterCollider->Enabled());
    EXPECT_EQ(Knight().currentLives, Knight().maxLives);
    EXPECT_NEAR(At().x, 2, 0.05f);
    EXPECT_EQ(Knight().StopCount, 0);
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(KnightTest, TheDistanceRunGrowsByTheLifetimeMultiplier) {
    struct Case {
        int before, multiplier;
    };
    for (const Case c : {Case{1000, 1}, Case{1001, 8}, Case{42000, 8}, Case{42001, 12}, Case{500001, 18},
                         Case{5000000, 24}, Case{5000001, 32}})
        EXPECT_EQ(PlayerScript::DistanceMultiplier(c.before), c.multiplier) << c.before;
}

TEST_F(KnightTest, CheckpointsActivateOnceAndARespawnBringsBackTheSnapshot) {
    StartLevel("w0c0c0l1");
    BeginRun();
    CheckpointManager& checks = *Hub().CheckPoints;
    ASSERT_EQ(checks.CheckPoints.size(), 2u);
    for (int i = 0; i < 600 && checks.CurrentCheckpoint().x < 1; ++i) Step();
    EXPECT_NEAR(checks.CurrentCheckpoint().x, 30, 1e-3f);
    const float clockAtCheck = Hub().CheckTracker->ellapsedTime;
    EXPECT_GT(clockAtCheck, 5);
    Down(2, true);
    Seconds(0.3);
    Up(2);
    Seconds(1);
    Knight().ResetToCheckpoint();
    EXPECT_NEAR(At().x, 30, 1e-3f);
    EXPECT_NEAR(Hub().Clock->PlayTime, clockAtCheck, 1e-3f);
    EXPECT_EQ(Knight().StopCount, 0) << "the stops of the snapshot";
    EXPECT_EQ(checks.ConvertChecks(), "1,0");
    Knight().ResetToStart();
    EXPECT_EQ(checks.ConvertChecks(), "2,0");
    EXPECT_EQ(checks.CurrentCheckpoint(), glm::vec2(0));
    EXPECT_EQ(PrefKeys::TotalCheckpoints(), 1);
}

TEST_F(KnightTest, TheHubMeasuresTheLevelAndWritesOnlyAbsentOptions) {
    StartLevel("w0c0c0l1");
    Step();
    // Spawn at x 2, finish at x 200: half of 198.
    EXPECT_EQ(Hub().LevelLength, 99);
    EXPECT_LE(Hub().LevelLength - Knight().Progress(), 1) << "rounded up: any step counts";
    EXPECT_EQ(Settings::QualityOption(), Quality::High);
    EXPECT_FALSE(Hub().isTutorial);
    // The stock is read from the save as the level starts, so that the board counts what is owned.
    EXPECT_NE(engine::World::Current().FindOfType<InventoryScript>(), nullptr);
}

}  // namespace
