// The mirrored layout for inverted controls: the pause button and the combo plate go to the other top
// corner, where they cover none of the counters, camera buttons, jump meter or minimap.
#include "engine/widgets/rect_transform.h"
#include "level_fixture.h"

namespace {

// Compares the places of HUD parts before and after the control buttons are mirrored. RectOf reads
// each rectangle from the LevelBase scene, and Overlap tells whether two of them share any area. A
// few frames are stepped after each change before the rectangles are read again.
class InvertedLayoutTest : public LevelTest {
protected:
    engine::Scene& Base() { return *game_->Engine().world().SceneByName("LevelBase"); }
    engine::widgets::Rect RectOf(const char* path) {
        engine::Object* o = Base().Find(path + 1);
        // A non-fatal check, since gtest's fatal ones need a function returning void; a missing
        // object is reported and yields a default rectangle.
        EXPECT_NE(o, nullptr) << path;
        auto* rt = o ? o->Get<engine::widgets::RectTransform>() : nullptr;
        return rt ? rt->CanvasRect() : engine::widgets::Rect{};
    }
    static bool Overlap(const engine::widgets::Rect& a, const engine::widgets::Rect& b) {
        return !a.Intersect(b).Empty();
    }
};

TEST_F(InvertedLayoutTest, PauseAndComboGoToTheRightCornerClearOfTheRest) {
    StartLevel("w1c0c0l1");
    Step(2);
    const float width = RectOf("/HUD").Size().x;
    const auto pauseBefore = RectOf("/HUD/TopBar/Pause");
    // The plate is switched on by hand, so its place can be measured without earning a combo.
    Base().Find("HUD/ComboCounter/Plate")->SetActive(true);
    Step();
    const auto plateBefore = RectOf("/HUD/ComboCounter/Plate");
    EXPECT_LT(pauseBefore.max.x, width / 2);
    EXPECT_LT(plateBefore.max.x, width / 2);

    Flow().SetControlButtons();
    Step(2);
    const auto pause = RectOf("/HUD/TopBar/Pause"), plate = RectOf("/HUD/ComboCounter/Plate");
    EXPECT_GT(pause.min.x, width / 2);
    EXPECT_GT(plate.min.x, width / 2);
    // Being past the middle is not enough: the button must also end inside the HUD's right edge.
    EXPECT_LE(pause.max.x, width);
    EXPECT_NEAR(pause.max.y, pauseBefore.max.y, 0.5f) << "the same height as before";
    EXPECT_NEAR(plate.max.y, plateBefore.max.y, 0.5f);
    for (const char* other :
         {"/HUD/TopBar/Coins", "/HUD/TopBar/Credits", "/HUD/TopBar/Cameras", "/HUD/Minimap", "/HUD/JumpMeter"}) {
        EXPECT_FALSE(Overlap(pause, RectOf(other))) << other;
        EXPECT_FALSE(Overlap(plate, RectOf(other))) << other;
    }
    // Both now share one corner, so they must keep clear of each other too.
    EXPECT_FALSE(Overlap(pause, plate));
}

}  // namespace
