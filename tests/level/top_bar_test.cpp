// The counters of the bar over the run: the flag credits and the coins show the stock's own counts as
// the run spends them, and every count keeps clear of its pill's icon.
#include <gtest/gtest.h>

#include <string>

#include "core/inventory_script.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "hud_fixture.h"

namespace {

class TopBarTest : public HudTest {
protected:
    void Build() {
        bar = SpawnOnCanvas("TopBar");
        ASSERT_NE(bar, nullptr);
    }
    std::string Credits() const { return bar->Find("Credits/Count")->Get<engine::widgets::Label>()->Text(); }
    engine::Object* bar = nullptr;
};

TEST_F(TopBarTest, TheCreditsFollowTheStocksCountWithinTwoSecondsOfGameTime) {
    InventoryScript::SetCheckpoint(3);
    Build();
    Step();
    EXPECT_EQ(Credits(), "3");
    InventoryScript::UseCheckpoint();  // a return to the flag
    ASSERT_EQ(InventoryScript::checkpoint, 2);
    Step(15);
    EXPECT_EQ(Credits(), "3");  // the next refresh is due 2 s after the last
    Step(50);
    EXPECT_EQ(Credits(), "2");
    // With the clock stopped (the pause) the count waits.
    InventoryScript::UpCheckpoint(4, false);
    engine::Time::SetTimeScale(0);
    Step(90);
    EXPECT_EQ(Credits(), "2");
    engine::Time::SetTimeScale(1);
    Step(65);
    EXPECT_EQ(Credits(), "6");
}

TEST_F(TopBarTest, TheCoinsFollowTheStockWithoutAPulse) {
    InventoryScript::SetCoin(120);
    Build();
    Step();
    auto* count = bar->Find("Coins/Count");
    EXPECT_EQ(count->Get<engine::widgets::Label>()->Text(), "120");
    InventoryScript::UseCoin(50);  // a return to the flag paid in coins
    for (int i = 0; i < 65; ++i) {
        Step();
        EXPECT_EQ(count->transform().LocalScale(), glm::vec3(1));
    }
    EXPECT_EQ(count->Get<engine::widgets::Label>()->Text(), "70");
}

TEST_F(TopBarTest, EachCountStandsBesideItsIconsSquareFromTheFirstFrame) {
    Build();
    // The first frame too: before the pill's first layout the fitter leaves the count where it stands.
    for (int frame = 1; frame <= 2; ++frame) {
        Step();
        for (const char* pill : {"Coins", "Credits"}) {
            SCOPED_TRACE(std::string(pill) + " at frame " + std::to_string(frame));
            const auto whole = bar->Find(pill)->Get<engine::widgets::RectTransform>()->CanvasRect();
            const auto count =
                bar->Find(std::string(pill) + "/Count")->Get<engine::widgets::RectTransform>()->CanvasRect();
            const float height = whole.max.y - whole.min.y;
            EXPECT_NEAR(count.min.x, whole.min.x + height - 6, 0.01f);
            EXPECT_NEAR(count.max.x, whole.max.x - 6, 0.01f);
        }
    }
}

}  // namespace
