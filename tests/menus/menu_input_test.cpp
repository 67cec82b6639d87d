// The map's touch: swipes, edge taps and taps on the castles, the global block with its late release,
// and taps that belong to a window.
#include "core/player_prefs.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "map_fixture.h"
#include "menus/map/dissolve.h"
#include "ui/pop_up.h"

namespace {

struct GestureCase {
    const char* name;
    glm::vec2 from, to;
    int frames;  // of travel, at 30 a second
    int worldAfter;
};

void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }

class GestureTest : public MapTest, public ::testing::WithParamInterface<GestureCase> {};

}  // namespace

TEST_P(GestureTest, TurnsTheRingFromTheSecondCastle) {
    const GestureCase& c = GetParam();
    WorldMove& hub = Load();
    hub.worldIndex = 1;
    Settle(hub);
    Drag(c.from, c.to, c.frames);
    EXPECT_EQ(hub.currentScreen, Telas::World);
    EXPECT_EQ(hub.worldIndex, c.worldAfter);
    EXPECT_FALSE(hub.isLookingLevels) << "nothing here is a castle";
}

INSTANTIATE_TEST_SUITE_P(Gestures, GestureTest,
                         ::testing::Values(
                             // A quick drag to the right shows the previous castle, to the left the next.
                             GestureCase{"QuickRight", {0.3f, 0.2f}, {0.6f, 0.2f}, 4, 0},
                             GestureCase{"QuickLeft", {0.6f, 0.2f}, {0.3f, 0.2f}, 4, 2},
                             // Too short, or too slow: a tap at its end, on the sky.
                             GestureCase{"Short", {0.5f, 0.2f}, {0.53f, 0.2f}, 2, 1},
                             GestureCase{"Slow", {0.3f, 0.2f}, {0.6f, 0.2f}, 30, 1},
                             // A tap by either edge at mid-height steps; high up by the edge it is a tap on the sky.
                             GestureCase{"RightEdge", {0.95f, 0.5f}, {0.95f, 0.5f}, 1, 2},
                             GestureCase{"LeftEdge", {0.05f, 0.5f}, {0.05f, 0.5f}, 1, 0},
                             GestureCase{"HighByTheEdge", {0.95f, 0.8f}, {0.95f, 0.8f}, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapTest, ATapOnACastleEntersItUnlessAWindowCoversIt) {
    WorldMove& hub = Load();
    Settle(hub);
    glm::vec2 castle = OnScreen(Find("Diorama/Castle0")->transform().Position() + glm::vec3(0, 6, 0));
    // A panel over the whole screen takes the tap.
    auto& panel = engine::Object::Create("Panel", Find("HUD"));
    auto& rt = panel.Add<engine::widgets::RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    panel.Add<engine::widgets::Image>();
    Step();
    Tap(castle);
    auto* melt = Find("Diorama/Castle0/Padlock")->Get<DissolveOnClick>();
    EXPECT_FALSE(melt->dissolve);
    panel.SetActive(false);
    Tap(castle);
    EXPECT_TRUE(melt->dissolve) << "the tap reached the castle and its padlock melts";
}

TEST_F(MapTest, AFingerThatWentDownUnderADialogNeverActsOnTheMap) {
    WorldMove& hub = Load();
    Settle(hub);
    glm::vec2 castle = OnScreen(Find("Diorama/Castle0")->transform().Position() + glm::vec3(0, 6, 0));
    PopUp::Display("Hello", "A word", {PopUp::OkButton(), PopUp::EmptyButton()});
    Step();
    engine::Input::FingerDown(1, Pixel(castle));
    Step();
    PopUp::Close();
    Seconds(0.3);
    engine::Input::FingerUp(1);
    Step(2);
    EXPECT_FALSE(Find("Diorama/Castle0/Padlock")->Get<DissolveOnClick>()->dissolve);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(MapTest, TheBlockHoldsAtOnceAndLetsGoATenthOfASecondLater) {
    WorldMove& hub = Load();
    Settle(hub);
    std::vector<bool> heard;
    MenuInput::OnStopInteractons.Add([&](bool v) { heard.push_back(v); });
    MenuInput::SetStopAllInteraction(true);
    EXPECT_TRUE(MenuInput::StopAllInteraction());
    EXPECT_TRUE(hub.stopInteract);
    Drag({0.6f, 0.2f}, {0.3f, 0.2f}, 4);
    EXPECT_EQ(hub.worldIndex, 0) << "a blocked map does not turn";

    MenuInput::SetStopAllInteraction(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(MenuInput::StopAllInteraction());
    // A swipe begun while still blocked does nothing, though it ends after the release.
    Drag({0.6f, 0.2f}, {0.3f, 0.2f}, 1);
    EXPECT_FALSE(MenuInput::StopAllInteraction());
    EXPECT_EQ(hub.worldIndex, 0);
    Drag({0.6f, 0.2f}, {0.3f, 0.2f}, 4);
    EXPECT_EQ(hub.worldIndex, 1);

    // Raised again before the release lands, it stays.
    MenuInput::SetStopAllInteraction(true);
    MenuInput::SetStopAllInteraction(false);
    MenuInput::SetStopAllInteraction(true);
    Seconds(0.5);
    EXPECT_TRUE(MenuInput::StopAllInteraction());
}
