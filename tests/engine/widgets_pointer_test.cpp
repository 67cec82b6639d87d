#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/scroll_rect.h"
#include "widgets_fixture.h"

using namespace engine::widgets;
using engine::Input;
using engine::Object;

namespace {

std::string NameOf(Object* o) { return o ? o->Name() : "none"; }

/// Drags itself under the finger and, like the power-up buttons, lets pointers through meanwhile.
struct DragProbe : engine::Component, BeginDragHandler, DragHandler, EndDragHandler {
    std::vector<std::string> log;
    void OnBeginDrag(const PointerEvent& e) override {
        log.push_back("begin:" + NameOf(e.current));
        object().Get<CanvasGroup>()->blocksRaycasts = false;
    }
    void OnDrag(const PointerEvent& e) override {
        log.push_back("drag:" + NameOf(e.current));
        object().Get<RectTransform>()->SetScreenPosition(e.position);
    }
    void OnEndDrag(const PointerEvent& e) override {
        log.push_back("end:" + NameOf(e.current));
        object().Get<CanvasGroup>()->blocksRaycasts = true;
    }
};

struct DropProbe : engine::Component, DropHandler {
    std::vector<std::string> drops;
    void OnDrop(const PointerEvent& e) override { drops.push_back(NameOf(e.dragged)); }
};

struct Vanisher : engine::Component {
    void Vanish() { object().Destroy(); }
    static void Describe(engine::Type<Vanisher>& t) { t.Operation("Vanish", &Vanisher::Vanish); }
};

int Clicks(Object* button) { return button->Get<Probe>()->count; }

Object& Widget(const char* name, Object* parent, glm::vec2 position, glm::vec2 size) {
    Object& o = Object::Create(name, parent);
    auto& rt = o.Add<RectTransform>();
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    o.Add<Image>();
    return o;
}

}  // namespace

TEST_F(WidgetTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    Load("board");
    Object* play = Find("Canvas/Play");
    const glm::vec2 at = Center("Canvas/Play");
    Input::FingerDown(0, at);
    Step();
    EXPECT_EQ(Clicks(play), 0);
    EXPECT_FLOAT_EQ(play->transform().LocalScale().x, 0.92f);  // the press dip
    Step(3);                                                   // held
    Input::FingerUp(0);
    Step();
    EXPECT_EQ(Clicks(play), 1);
    EXPECT_FLOAT_EQ(play->transform().LocalScale().x, 1);

    // Pressed, slid off and released elsewhere: no click, and the dip is undone when the finger leaves.
    Input::FingerDown(0, at);
    Step();
    Input::FingerMove(0, {50, 1000});
    Step();
    EXPECT_FLOAT_EQ(play->transform().LocalScale().x, 1);
    Input::FingerUp(0);
    Step();
    EXPECT_EQ(Clicks(play), 1);

    // A press and release between two frames still clicks.
    Input::FingerDown(0, at);
    Input::FingerUp(0);
    Step(2);
    EXPECT_EQ(Clicks(play), 2);

    // Not interactable, by itself or through a group above: pressed, but nothing happens.
    play->Get<Button>()->interactable = false;
    Tap(at);
    play->Get<Button>()->interactable = true;
    Find("Canvas")->Add<CanvasGroup>().interactable = false;
    Tap(at);
    EXPECT_EQ(Clicks(play), 2);
}

TEST_F(WidgetTest, PressesReachTheTopmostGraphicThatCatchesThem) {
    Load("board");
    auto at = [&](glm::vec2 p) { return NameOf(widgets->TopmostAt(p)); };
    // Sort order puts the badge above the button although its canvas comes first.
    EXPECT_EQ(at(Center("Overlay/Badge")), "Badge");
    EXPECT_EQ(at(Center("Canvas/Play") - glm::vec2(0, 40)), "Caption");  // a label, bubbling to its button
    // A group that blocks no pointers is looked through; a graphic that catches none too.
    EXPECT_EQ(at(Center("Canvas/Quit")), "Quit");
    EXPECT_EQ(at({960, 100}), "Backdrop");  // over the footer
    // A later sibling is above an earlier one.
    EXPECT_EQ(at(Center("Canvas/Corner")), "Corner");
    // The mask clips what its child shows and catches: inside it, then beyond its right edge.
    EXPECT_EQ(at({100, 100}), "Wide");
    EXPECT_EQ(at({400, 100}), "Backdrop");
    // A turned button is hit inside its turned rectangle, not in the corners of its bounds.
    Object* quit = Find("Canvas/Quit");
    quit->transform().SetLocalEulerAngles({0, 0, 45});
    const Rect bounds = quit->Get<RectTransform>()->ScreenRect();
    EXPECT_EQ(at(bounds.Center() + glm::vec2(100, 100)), "Quit");  // along the turned long side
    EXPECT_EQ(at(bounds.min + glm::vec2(8, 8)), "Backdrop");
    quit->transform().SetLocalEulerAngles({0, 0, 0});
    // Brought to the top of its siblings, the backdrop covers the buttons.
    Find("Canvas/Backdrop")->Get<RectTransform>()->SetAsLastSibling();
    EXPECT_EQ(at(Center("Canvas/Quit")), "Backdrop");
    EXPECT_EQ(Find("Canvas/Backdrop")->Parent(), Find("Canvas"));
    Find("Canvas/Play")->Get<RectTransform>()->SetAsLastSibling();
    Find("Canvas/Window")->Get<RectTransform>()->SetAsLastSibling();
    // A disabled canvas, or a hidden object, catches nothing.
    Find("Overlay")->Get<Canvas>()->SetEnabled(false);
    EXPECT_EQ(at(Center("Overlay/Badge")), "Caption");
    Find("Canvas/Play")->SetActive(false);
    EXPECT_EQ(at(Center("Canvas/Play")), "Backdrop");
    Find("Canvas/Backdrop")->Get<Image>()->raycastTarget = false;
    EXPECT_EQ(widgets->TopmostAt(Center("Canvas/Play")), nullptr);
}

TEST_F(WidgetTest, TwoFingersPressTwoButtonsAtOnce) {
    Load("board");
    Object* play = Find("Canvas/Play");
    Object* quit = Find("Canvas/Quit");
    Input::FingerDown(1, Center("Canvas/Play"));
    Input::FingerDown(2, Center("Canvas/Quit"));
    Step();
    EXPECT_TRUE(play->Get<Button>()->IsPressed());
    EXPECT_TRUE(quit->Get<Button>()->IsPressed());
    Input::FingerUp(2);
    Step();
    EXPECT_EQ(Clicks(quit), 1);
    EXPECT_EQ(Clicks(play), 0);
    EXPECT_TRUE(play->Get<Button>()->IsPressed());  // the other finger still holds it
    // A second tap on Quit while Play is held.
    Tap(Center("Canvas/Quit"), 3);
    Input::FingerUp(1);
    Step();
    EXPECT_EQ(Clicks(quit), 2);
    EXPECT_EQ(Clicks(play), 1);
}

TEST_F(WidgetTest, AButtonDestroyedByItsOwnClickIsNoFault) {
    engine::TypeRegistry::Get().Component<Vanisher>("Vanisher");
    Load("board");
    Object* play = Find("Canvas/Play");
    auto& v = play->Add<Vanisher>();
    auto* button = play->Get<Button>();
    button->onClick.calls.insert(button->onClick.calls.begin(),
                                 {&v, engine::InfoOf<Vanisher>().FindOperation("Vanish"), {}, {}});
    int heard = 0;
    button->clicked.Add([&] { ++heard; });
    const int faults = engine::FaultCount();
    const glm::vec2 at = Center("Canvas/Play");
    Input::FingerDown(0, at);
    Step();
    Input::FingerUp(0);
    Step();
    EXPECT_EQ(heard, 1);  // the rest of the click still runs in its frame
    EXPECT_EQ(Find("Canvas/Play"), nullptr);
    Tap(at);
    Step(2);
    EXPECT_EQ(NameOf(widgets->TopmostAt(at)), "Backdrop");
    EXPECT_EQ(engine::FaultCount(), faults);
}

TEST_F(WidgetTest, ADragReportsWhatLiesUnderTheFingerAndDropsThere) {
    Load("board");
    Object* canvas = Find("Canvas");
    Object& slot = Widget("Slot", canvas, {300, -150}, {80, 80});
    auto& drop = slot.Add<DropProbe>();
    Object& chip = Widget("Chip", canvas, {-300, -150}, {60, 60});  // above the slot
    chip.Add<CanvasGroup>();
    auto& drag = chip.Add<DragProbe>();
    Step();
    const glm::vec2 from = Center("Canvas/Chip"), to = Center("Canvas/Slot");
    Input::FingerDown(0, from);
    Step();
    Input::FingerMove(0, from + glm::vec2(4, 0));  // under the drag threshold: no drag yet
    Step();
    EXPECT_TRUE(drag.log.empty());
    Input::FingerMove(0, (from + to) * 0.5f);
    Step();
    Input::FingerMove(0, to);
    Step();
    Input::FingerUp(0);
    Step();
    // The chip follows the finger, yet the slot under it is what the drag sees.
    const std::vector<std::string> expected = {"begin:Backdrop", "drag:Backdrop", "drag:Slot", "end:Slot"};
    EXPECT_EQ(drag.log, expected);
    EXPECT_EQ(drop.drops, std::vector<std::string>{"Chip"});
    EXPECT_NEAR(Center("Canvas/Chip").x, to.x, 1e-2f);
    // A cancelled drag drops nothing.
    Input::FingerDown(0, to);
    Step();
    Input::FingerMove(0, from);
    Step();
    Input::ReleaseAll();
    Step(2);
    EXPECT_EQ(drop.drops.size(), 1u);
    EXPECT_EQ(drag.log.back(), "end:Backdrop");
}

TEST_F(WidgetTest, AScrollViewDragsGlidesAndSpringsBackWithoutClickingItsButtons) {
    Load("board");
    Object* canvas = Find("Canvas");
    Object& view = Widget("View", canvas, {0, 0}, {300, 200});
    view.Add<RectMask>();
    auto& scroll = view.Add<ScrollRect>();
    Object& content = Object::Create("Content", &view);
    auto& crt = content.Add<RectTransform>();
    crt.anchorMin = {0, 1};
    crt.anchorMax = {1, 1};
    crt.pivot = {0.5f, 1};
    crt.sizeDelta = {0, 1000};
    scroll.content = &crt;
    Object& item = Widget("Item", &content, {0, -50}, {200, 60});
    item.Get<RectTransform>()->anchorMin = item.Get<RectTransform>()->anchorMax = {0.5f, 1};
    auto& button = item.Add<Button>();
    int clicks = 0;
    button.clicked.Add([&] { ++clicks; });
    Step();

    // Up by 100 pixels (50 units): the content follows; the button under the finger gives up its press.
    const glm::vec2 start = Center("Canvas/View/Content/Item");
    Input::FingerDown(0, start);
    Step();
    for (int i = 1; i <= 4; ++i) {
        Input::FingerMove(0, start + glm::vec2(0, 25 * i));
        Step();
    }
    EXPECT_NEAR(crt.anchoredPosition.y, 50, 1e-3f);
    Input::FingerUp(0);
    Step();
    EXPECT_EQ(clicks, 0);
    const float released = crt.anchoredPosition.y;
    Step(3);
    EXPECT_GT(crt.anchoredPosition.y, released);  // it glides on
    Step(120);
    EXPECT_EQ(scroll.Velocity(), glm::vec2(0));

    // Pulled down past the top, it gives less than the finger, then springs back to the top.
    scroll.SetNormalizedPosition({0, 1});
    Step();
    EXPECT_NEAR(crt.anchoredPosition.y, 0, 1e-3f);
    Input::FingerDown(0, start);
    Step();
    Input::FingerMove(0, start - glm::vec2(0, 20));
    Step();
    Input::FingerMove(0, start - glm::vec2(0, 200));
    Step();
    EXPECT_LT(crt.anchoredPosition.y, -5);
    EXPECT_GT(crt.anchoredPosition.y, -100);
    Input::FingerUp(0);
    Step(60);
    EXPECT_NEAR(crt.anchoredPosition.y, 0, 0.5f);
}

TEST_F(WidgetTest, VisibleLabelsGiveTextWithoutTagsAndWhereItIs) {
    Load("board");
    auto labels = widgets->VisibleLabels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "Play now");
    EXPECT_EQ(labels[0].object, Find("Canvas/Play/Caption"));
    EXPECT_EQ(labels[0].rect, Find("Canvas/Play")->Get<RectTransform>()->ScreenRect());
    Find("Canvas")->Add<CanvasGroup>().alpha = 0;  // faded out: not visible
    EXPECT_TRUE(widgets->VisibleLabels().empty());
}
