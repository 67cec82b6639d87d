// The run's flow: the pause and its countdown, the run-start button, respawns and what they cost,
// the touch halves and the tutorial's invincibility.
#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "core/settings.h"
#include "engine/widgets/label.h"
#include "level/hud/death_panel.h"
#include "level/run/checkpoints.h"
#include "level/tutorial/interactions.h"
#include "level_fixture.h"

namespace {

// Tests call Flow() directly where a player would press a button, with StartLevel and BeginRun
// bringing the knight to his run first. Many close by checking that NewFaults() is 0, so a
// scenario that ends in the right state but raised faults on the way still fails.
class FlowTest : public LevelTest {};

TEST_F(FlowTest, APauseAndItsResumeCountDownAndTheNextPressPausesAgain) {
    StartLevel("w0c0c0l1");
    BeginRun();
    Seconds(0.5);
    // The same call both pauses and resumes, so the flow has to remember which one comes next. The
    // tests below check that this toggle never gets out of step.
    Flow().PauseButton(true);
    Step();
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_FALSE(Knight().ControlEnabled);
    const float x = At().x;
    Seconds(1);
    // Exact equality is meant: at time scale 0 a whole second of frames must not move him at all.
    EXPECT_EQ(At().x, x);

    Flow().PauseButton(true);
    std::vector<std::string> shown;
    for (int i = 0; i < 240; ++i) {
        Step();
        // The label holds each text for many frames, so a text is recorded only when it differs
        // from the last one. The whole countdown then gives four entries.
        if (auto* text = Flow().afterPauseText.Get(); text && text->object().ActiveInHierarchy())
            if (shown.empty() || shown.back() != text->Text()) shown.push_back(text->Text());
    }
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(Knight().ControlEnabled);
    EXPECT_GT(At().x, x + 3);
    // The texts are compared only if the scene has the countdown label; the resume itself is
    // checked either way.
    if (Flow().afterPauseText) EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "GO!"}));
    Flow().PauseButton(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "after any resume, the next press pauses";
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(FlowTest, AResumeBeforeTheRunKeepsTheToggleAndThePauseKeepsTheRunStartButton) {
    StartLevel("w0c0c0l1");
    // Paused in the 0.1 s between the reset and the run-start button: the button still comes.
    Step();
    // The start position turning non-zero marks the reset. Stopping on that very frame puts the
    // pause into the short gap before the button appears.
    for (int i = 0; i < 900 && !Knight().v3DistanceRanStartPos.x; ++i) Step();  // after the intro's fly-over
    Flow().PauseButton(true);
    // Before the run there is no countdown to sit through: ten frames later time is back at 1 and
    // the button, whose wait was interrupted, is up.
    Flow().PauseButton(true);
    Step(10);
    EXPECT_TRUE(StartButtonShown());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    Flow().PauseButton(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "the press after a resume before the run pauses";
}

TEST_F(FlowTest, AfterARestartFromThePauseScreenTheNextPressPauses) {
    StartLevel("w0c0c0l1");
    BeginRun();
    Flow().PauseButton(true);
    // The restart leaves a paused game without passing through a resume, so it has to clear the
    // toggle itself. Otherwise the next press would count as a resume and time would keep running.
    Flow().BackWith(false);  // the restart question's yes
    BeginRun();
    Flow().PauseButton(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(FlowTest, APauseDuringSlowComesBackToSlow) {
    StartLevel("w0c0c0l1");
    BeginRun();
    engine::Time::SetTimeScale(0.5f);  // as the Slow power-up leaves it
    Flow().PauseButton(true);
    // The resume must bring back the scale found at the pause, 0.5, and not simply 1, which would
    // end the slowdown early. Four seconds leave room for the countdown.
    Flow().PauseButton(true);
    Seconds(4);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
}

TEST_F(FlowTest, ACoinRespawnCostsMoreEachTimeAndOnePaymentRespawnsOnce) {
    StartLevel("w0c0c0l1");
    InventoryScript::SetCoin(1000);
    BeginRun();
    // He must have reached a checkpoint before he dies, or there would be none to bring him back
    // to. The respawn is later expected at x = 30.
    for (int i = 0; i < 600 && Hub().CheckPoints->CurrentCheckpoint().x < 1; ++i) Step();
    // Set down a little before the spikes at 70, he runs into them by himself, so the death takes
    // its normal course.
    Knight().transform().SetPosition({66, 0.02f, 0});
    for (int i = 0; i < 120 && !Knight().IsDead(); ++i) Step();
    ASSERT_TRUE(Knight().IsDead());
    // The price is read before paying, because it rises with a coin respawn and would no longer be
    // the sum spent.
    const int start = Flow().CurrentCheckCoinCost;
    Flow().CoinCheckRespawn();
    Flow().CoinCheckRespawn();  // a second press while the first is paid spends nothing
    EXPECT_EQ(InventoryScript::Coin(), 1000 - start);
    // The countdown holds once paid: held, or gone with the panel when the respawn came at once.
    if (DeathPanel* panel = Hub().DeathPanel.Get())
        EXPECT_FALSE(panel->StartBool() && panel->object().ActiveInHierarchy()) << "the countdown holds once paid";
    for (int i = 0; i < 120 && !StartButtonShown(); ++i) Step();
    EXPECT_TRUE(StartButtonShown());
    EXPECT_FALSE(Knight().IsDead());
    EXPECT_NEAR(At().x, 30, 0.5f);

    Flow().BeginRun();
    Knight().transform().SetPosition({66, 0.02f, 0});
    for (int i = 0; i < 120 && !Knight().IsDead(); ++i) Step();
    // The second death asks for a higher price, and the balance must fall by exactly both. With
    // prices of, say, 50 and 100, the 1000 coins would end at 850.
    const int second = Flow().CurrentCheckCoinCost;
    EXPECT_GT(second, start);
    Flow().CoinCheckRespawn();
    EXPECT_EQ(InventoryScript::Coin(), 1000 - start - second);
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(FlowTest, ACreditRespawnSpendsOneCredit) {
    StartLevel("w0c0c0l1");
    InventoryScript::SetCheckpoint(2);
    BeginRun();
    for (int i = 0; i < 600 && Hub().CheckPoints->CurrentCheckpoint().x < 1; ++i) Step();
    Knight().transform().SetPosition({66, 0.02f, 0});
    for (int i = 0; i < 120 && !Knight().IsDead(); ++i) Step();
    // Two ways of respawning are pressed for the same death. The first uses a credit and the
    // second must find the respawn under way, so 2 credits become 1, not 0.
    Flow().InvincibleCheckpointRespawn();
    Flow().VideoCheckRespawn();
    EXPECT_EQ(InventoryScript::Checkpoint(), 1);
}

TEST_F(FlowTest, ASkipSpendsOneCreditAsTheNextLevelLoadsAndNoneWithout) {
    StartLevel("w1c0c0l1");
    InventoryScript::SetSkipStage(2);
    BeginRun();
    // Left alone in this level he dies without help; the skip is then asked for from the death.
    for (int i = 0; i < 600 && !Knight().IsDead(); ++i) Step();
    ASSERT_TRUE(Knight().IsDead());
    Flow().Next(true);
    Flow().Next(true);  // a second press while the first is rolling
    // The credit is taken as the next level loads, so it is counted only once that scene is there.
    // Two presses still cost one: 2 becomes 1.
    for (int i = 0; i < 900 && !engine::World::Current().SceneByName("w1c0c0l2"); ++i) Step();
    ASSERT_NE(engine::World::Current().SceneByName("w1c0c0l2"), nullptr);
    EXPECT_EQ(InventoryScript::SkipStage(), 1);
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(FlowTest, AfterATeleportTheRunStartButtonSetsHimRunning) {
    StartLevel("w0c0c0l1");
    BeginRun();
    Seconds(0.5);
    // The checkpoint is chosen before he is stopped, since that is where he stands one frame
    // later.
    Hub().CheckPoints->SetCheckpoint(*Hub().CheckPoints->CheckPoints[0].first, true);
    Knight().StoppedByTeleport();
    Step();
    EXPECT_NEAR(At().x, 30, 0.1f);
    EXPECT_TRUE(StartButtonShown());
    Flow().BeginRun();
    Seconds(0.5);
    // From x = 30 he must cover more than 1.5 in half a second, which shows that he really runs
    // and was not merely released.
    EXPECT_GT(At().x, 31.5f);
}

TEST_F(FlowTest, TheHalvesSwapWithInvertedControlsAndTheMiddleJumps) {
    StartLevel("w0c0c0l1");
    Step(2);
    Torvane::Inputs::PlayerInput& input = Input();
    // Each touch is a finger id and an x: left, middle and right. GetButton is asked by id, and no
    // frame is stepped between the two settings, so the inversion is read at the time of the
    // question.
    input.touches = {{1, 100}, {2, 640}, {3, 1200}};
    for (const bool inverted : {false, true}) {
        Settings::SetInvertedControls(inverted);
        using Torvane::Inputs::Buttons;
        EXPECT_EQ(input.GetButton(1), inverted ? Buttons::Jump : Buttons::Stop);
        EXPECT_EQ(input.GetButton(2), Buttons::Jump) << "the middle column";
        EXPECT_EQ(input.GetButton(3), inverted ? Buttons::Stop : Buttons::Jump);
    }
    // These touches were put in by hand and no finger will ever lift them, so they are taken out
    // by hand.
    input.touches.clear();
}

TEST_F(FlowTest, AFingerMovedToTheOtherHalfReleasesTheHalfItPressed) {
    StartLevel("w0c0c0l1");
    BeginRun();
    Seconds(0.3);
    Down(2, true);
    Step(2);
    EXPECT_TRUE(Input().IsStoping());
    // The finger went down on the stop half and now lies on the jump half. If its release were
    // matched by where it lifts, the stop would stay pressed and he would never run on.
    engine::Input::FingerMove(2, {1100, 360});
    Step();
    Up(2);
    Step();
    EXPECT_FALSE(Input().IsStoping());
    EXPECT_FALSE(Input().IsJumping());
}

TEST_F(FlowTest, TheTutorialsInvincibilityIsNeverStored) {
    StartLevel("w0c0c0l1");
    Step();
    Settings::SetTutorialInvincible(true);
    EXPECT_TRUE(Settings::Invincible());
    // Saved while the override is on, the moment at which it could leak into the player's own
    // setting. The 0 read back holds whether the key is absent or stored as 0.
    Ledgerwick::PlayerPrefs::Save();
    EXPECT_EQ(Ledgerwick::PlayerPrefs::GetInt("invincible", 0), 0);
    Settings::SetTutorialInvincible(false);
    EXPECT_FALSE(Settings::Invincible());
}

}  // namespace

TEST_F(FlowTest, InTheTutorialAKnightWhoFallsIntoAPitIsToldAgainHowToLeapOut) {
    // The scene's name must be set before StartLevel, which gets no level name here.
    scene_ = "Tutorial";
    StartLevel("");
    BeginRun();
    engine::Object* card = nullptr;
    // The card may sit in any of the loaded scenes, so all are searched. It is found while still
    // hidden.
    for (engine::Scene* s : engine::World::Current().LoadedScenes())
        if (engine::Object* c = s->Find("Cards/Leap")) card = c;
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->ActiveSelf());
    Knight().transform().SetPosition({58, 0.02f, 0});  // over the wide pit
    for (int i = 0; i < 120 && !card->ActiveSelf(); ++i) Step();
    EXPECT_TRUE(card->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_LT(At().y, -1.5f) << "shown once he is down in the pit";
    EXPECT_EQ(NewFaults(), 0u);
}
