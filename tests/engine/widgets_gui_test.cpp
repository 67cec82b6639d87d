#include <gtest/gtest.h>

#include "engine/widgets/gui.h"
#include "widgets_fixture.h"

using namespace engine::widgets;
using engine::Input;

namespace {
/// A developer panel: a button, a toggle and a field, stacked from the top left.
struct Panel : engine::Component {
    int clicks = 0;
    bool on = false;
    std::string text;
    void OnImmediateDraw() override {
        Gui::BeginArea({10, 10, 200, 300});
        if (Gui::Button(Gui::Next(0, 40), "Go")) ++clicks;
        on = Gui::Toggle(Gui::Next(0, 30), on, "Sound");
        text = Gui::TextField(Gui::Next(0, 30), text);
        Gui::EndArea();
    }
};
}  // namespace

TEST_F(WidgetTest, ImmediateButtonsAnswerOncePerClickWithoutDrawing) {
    Load("empty");
    auto& panel = engine::Object::Create("Panel").Add<Panel>();
    const float h = 1080;
    const glm::vec2 button(60, h - 30), toggle(60, h - 10 - 40 - 4 - 15), field(60, h - 10 - 40 - 4 - 30 - 4 - 15);
    Input::FingerDown(0, button);
    Step(4);  // held down
    EXPECT_EQ(panel.clicks, 0);
    Input::FingerUp(0);
    Step();
    EXPECT_EQ(panel.clicks, 1);
    Step(3);
    EXPECT_EQ(panel.clicks, 1);
    // Down elsewhere and up on it, or down on it and up elsewhere: no click.
    Input::FingerDown(0, {500, 500});
    Step();
    Input::FingerMove(0, button);
    Step();
    Input::FingerUp(0);
    Step();
    Input::FingerDown(0, button);
    Step();
    Input::FingerMove(0, {500, 500});
    Step();
    Input::FingerUp(0);
    Step();
    EXPECT_EQ(panel.clicks, 1);

    Tap(toggle);
    EXPECT_TRUE(panel.on);
    Tap(toggle);
    EXPECT_FALSE(panel.on);

    Tap(field);
    Input::Text("42");
    Step();
    Input::KeyEvent(engine::Key::Backspace, true);
    Input::Text("7");
    Step();
    EXPECT_EQ(panel.text, "47");
    Tap({900, 900});  // a press elsewhere takes the keyboard away
    Input::Text("x");
    Step();
    EXPECT_EQ(panel.text, "47");
}
