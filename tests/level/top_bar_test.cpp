// The counters of the bar over the run: every count keeps clear of its pill's icon.
#include <gtest/gtest.h>

#include "engine/widgets/rect_transform.h"
#include "hud_fixture.h"

namespace {

class TopBarTest : public HudTest {
protected:
    void Build() {
        bar = SpawnOnCanvas("TopBar");
        ASSERT_NE(bar, nullptr);
    }
    engine::Object* bar = nullptr;
};

TEST_F(TopBarTest, EachCountStandsBesideItsIconsSquare) {
    Build();
    Step(2);
    for (const char* pill : {"Coins", "Credits"}) {
        SCOPED_TRACE(pill);
        const auto whole = bar->Find(pill)->Get<engine::widgets::RectTransform>()->CanvasRect();
        const auto count = bar->Find(std::string(pill) + "/Count")->Get<engine::widgets::RectTransform>()->CanvasRect();
        const float height = whole.max.y - whole.min.y;
        EXPECT_NEAR(count.min.x, whole.min.x + height - 6, 0.01f);
        EXPECT_NEAR(count.max.x, whole.max.x - 6, 0.01f);
    }
}

}  // namespace
