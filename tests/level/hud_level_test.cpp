// The HUD in a real level: a fall opens the death panel, which counts down and shares the snapshot
// of where the knight fell; the power-up board slides in before the run, while the run-start button
// beats, and away at its start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "level/hud/death_panel.h"
#include "level/hud/minimap.h"
#include "level/hud/power_ups.h"
#include "level/hud/victory_control.h"
#include "level/share/screen_capture.h"
#include "level/share/share_image.h"
#include "level_fixture.h"
#include "platform/share_sheet.h"

namespace {

// Plays real deaths and reads the HUD afterwards. DieOnTheSpikes returns once the death panel is
// visible, so timings in the tests are counted from that moment and not from the hit.
class HudLevelTest : public LevelTest {
protected:
    void TearDown() override {
        // The presenter is shared by the whole program and a test's callback refers to its local
        // list. An empty one takes its place so that no later share calls into a test that has
        // ended.
        platform::ShareSheet::SetPresenter({});
        LevelTest::TearDown();
    }
    /// Runs him into the spikes at 70 and waits for the death panel.
    void DieOnTheSpikes() {
        Knight().transform().SetPosition({66, 0.02f, 0});
        for (int i = 0; i < 600 && !Hub().DeathPanel->object().ActiveInHierarchy(); ++i) Step();
        ASSERT_TRUE(Hub().DeathPanel->object().ActiveInHierarchy());
    }
};

TEST_F(HudLevelTest, AFallOpensThePanelItCountsDownAndTheSnapshotGoesOutAsAPng) {
    StartLevel("w0c0c0l1");
    std::vector<platform::ShareRequest> shared;
    platform::ShareSheet::SetPresenter([&](const platform::ShareRequest& r) { shared.push_back(r); });
    // The snapshot is static and may be left from an earlier test; clearing it makes the check
    // below prove that this fall took one.
    ScreenCapture::result.reset();
    BeginRun();
    DieOnTheSpikes();
    DeathPanel& panel = *Hub().DeathPanel;
    EXPECT_EQ(panel.distanceLabel->Text(), "Distance left");
    EXPECT_EQ(panel.distanceText->Text(), std::to_string(Knight().Progress()) + "m");
    EXPECT_EQ(Hub().MinimapManager->Tombs().front()->object().ActiveSelf(), true);
    const int full = panel.DeathTime;
    // The extra 0.1 s puts the check safely past the first tick of the countdown and well before
    // the second.
    Seconds(1.1);
    EXPECT_EQ(panel.DeathTimer(), full - 1);
    ASSERT_NE(ScreenCapture::result, nullptr) << "the snapshot is taken 2.75 s after the hit";

    panel.ShareDeath();
    Seconds(3);
    // Sharing sets the countdown back to its full value, so the second already lost is returned,
    // and three seconds with the window open take nothing.
    EXPECT_EQ(panel.DeathTimer(), full) << "the share window holds the countdown";
    ShareImage* window = engine::World::Current().FindOfType<ShareImage>();
    ASSERT_NE(window, nullptr);
    window->ShareButton();
    ASSERT_EQ(shared.size(), 1u);
    // The size query throws if no file was written, and the lower bound rules out an empty or
    // cut-off picture.
    EXPECT_TRUE(std::filesystem::file_size(shared[0].path) > 1000);
    window->CloseButton();
    Seconds(1.1);
    // Closing the window lets the countdown run on from full, so 1.1 s later one second is gone
    // again.
    EXPECT_EQ(panel.DeathTimer(), full - 1);
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(HudLevelTest, TheBoardSlidesInBeforeTheRunAndAwayAtItsStart) {
    StartLevel("w0c0c0l1");
    PowerUpManager& mgr = *Hub().PowerUpManager;
    Step();
    // The intro flies over the level first.
    for (int i = 0; i < 900 && !StartButtonShown(); ++i) Step();
    Seconds(2);
    EXPECT_TRUE(mgr.isActive);
    auto board = [&] { return mgr.PowerUpsBoard->Get<engine::widgets::RectTransform>()->anchoredPosition.y; };
    EXPECT_NEAR(board(), 10, 0.5f);
    // The run-start button beats while it waits.
    engine::Transform& start = Flow().startRunButton->transform();
    // The starting values lie outside the beat's range of 1 to 1.06, so the first sample replaces
    // both and neither can pass untouched.
    float low = 2, high = 0;
    for (int i = 0; i < 120; ++i) {
        Step();
        low = std::min(low, start.LocalScale().x);
        high = std::max(high, start.LocalScale().x);
    }
    EXPECT_NEAR(low, 1.0f, 0.01f);
    EXPECT_NEAR(high, 1.06f, 0.01f);
    Flow().BeginRun();
    Seconds(2);
    EXPECT_FALSE(mgr.isActive);
    // The board is moved by its anchored height: 10 is its place on screen and 140 its place when
    // away. Two seconds let the slide finish.
    EXPECT_NEAR(board(), 140, 0.5f);
    EXPECT_EQ(NewFaults(), 0u);
}

}  // namespace

TEST_F(HudLevelTest, TheVictoryBoardPlaysTheTombsInAgainWhereHeFell) {
    StartLevel("w0c0c0l1");
    BeginRun();
    DieOnTheSpikes();
    engine::widgets::Image& tomb = *Hub().MinimapManager->Tombs().front();
    engine::Animator& anim = *tomb.object().Get<engine::Animator>();
    Hub().VictoryManager->VictoryScreen();
    Seconds(0.4);
    // The replay begins between 0.4 and 0.6 s after the board opens. Until then the tomb rests in
    // the state its first showing left it in.
    EXPECT_TRUE(anim.GetCurrentStateInfo(0).IsName("Placed")) << "the board shows first";
    Seconds(0.2);
    EXPECT_TRUE(tomb.Enabled());
    EXPECT_TRUE(anim.GetCurrentStateInfo(0).IsName("Show"));
    EXPECT_LT(tomb.transform().LocalScale().x, 1.3f);
    EXPECT_EQ(NewFaults(), 0u);
}
