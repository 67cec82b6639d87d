/*
 * Feeds typed text, keys and fingers through Input, advances frames, and reads the result back
 * from the widgets' own state and callbacks. Input has to be followed by a Step, or sent by Tap,
 * which steps by itself, before its effect can be checked. A Step is 1/30 s, so the fade checks
 * count frames to measure time.
 */
#include <gtest/gtest.h>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"
#include "widgets_fixture.h"

using namespace engine::widgets;
using engine::Input;
using engine::Object;

namespace {
// The unnamed namespace keeps this helper local: the pointer tests define a function with the same
// name and parameters, and the two would clash if linked together. Unlike that one it adds no
// Image, so a caller adds the graphic it needs.
Object& Widget(const char* name, Object* parent, glm::vec2 position, glm::vec2 size) {
    Object& o = Object::Create(name, parent);
    auto& rt = o.Add<RectTransform>();
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return o;
}
}  // namespace

TEST_F(WidgetTest, TextInputTakesTypedTextWhileFocusedAndSubmitsOnReturn) {
    Load("board");
    Object& field = Widget("Field", Find("Canvas"), {0, -200}, {300, 60});
    field.Add<Image>();
    Object& shown = Widget("Shown", &field, {0, 0}, {300, 60});
    auto& label = shown.Add<Label>();
    auto& input = field.Add<TextInput>();
    input.textLabel = &label;
    input.characterLimit = 5;
    input.contentType = ContentType::IntegerNumber;
    std::vector<std::string> changes, submits;
    input.onChanged.Add([&](const std::string& s) { changes.push_back(s); });
    input.onSubmit.Add([&](const std::string& s) { submits.push_back(s); });
    Step();

    Input::Text("12");  // not focused yet: ignored
    Step();
    EXPECT_EQ(input.Text(), "");
    Tap(Center("Canvas/Field"));
    EXPECT_TRUE(input.Focused());
    Input::Text("3a4<b>");  // letters and tags are no whole number
    Step();
    EXPECT_EQ(input.Text(), "34");
    Input::KeyEvent(engine::Key::Backspace, true);
    Step();
    Input::KeyEvent(engine::Key::Backspace, false);
    // The backspace left "3"; adding these five digits would give "356789", which the limit of 5
    // cuts to "35678".
    Input::Text("56789");
    Step();
    EXPECT_EQ(input.Text(), "35678");  // the limit
    Input::KeyEvent(engine::Key::Return, true);
    Step();
    EXPECT_FALSE(input.Focused());
    EXPECT_EQ(submits, std::vector<std::string>{"35678"});
    // One entry per frame that altered the text: "3a4<b>" reports "34" once, not digit by digit,
    // and neither the ignored "12" nor Return adds an entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"34", "3", "35678"}));
    EXPECT_EQ(label.Text(), "35678");
    // A press elsewhere blurs it too.
    Tap(Center("Canvas/Field"));
    EXPECT_TRUE(input.Focused());
    Tap(Center("Canvas/Corner"));
    EXPECT_FALSE(input.Focused());
}

TEST_F(WidgetTest, AutoSizePicksTheLargestSizeThatFits) {
    Load("board");
    Object& box = Widget("Box", Find("Canvas"), {0, 0}, {200, 60});
    auto& label = box.Add<Label>();
    label.autoSize = true;
    label.minSize = 8;
    label.maxSize = 60;
    label.SetText("Short");
    Step();
    const float big = label.UsedSize();
    EXPECT_LE(big, 60);
    EXPECT_GT(big, 30);
    EXPECT_TRUE(label.Layout().fits);
    label.SetText("A much longer text that must shrink to fit its box");
    Step();
    EXPECT_LT(label.UsedSize(), big);
    EXPECT_TRUE(label.Layout().fits);
    EXPECT_LE(label.Layout().size.y, 60);
}

TEST_F(WidgetTest, CrossFadesRunOnGameOrRealTimeAndButtonsTintTheirGraphic) {
    Load("board");
    auto* backdrop = Find("Canvas/Backdrop")->Get<Image>();
    auto* corner = Find("Canvas/Corner")->Get<Image>();
    backdrop->CrossFadeAlpha(0, 1, true);
    corner->CrossFadeAlpha(0, 1, false);
    engine::Time::SetTimeScale(0);  // a dialog stops the game clock
    Step(15);
    // 15 frames are 0.5 s, half of the one-second fade from 1 to 0. The corner follows game time,
    // which stands still, so it has not begun.
    EXPECT_NEAR(backdrop->Fade().a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(corner->Fade().a, 1);
    engine::Time::SetTimeScale(1);
    // One more second finishes both: the backdrop has had 1.5 s of real time, the corner exactly 1
    // s of game time.
    Step(30);
    EXPECT_FLOAT_EQ(backdrop->Fade().a, 0);
    EXPECT_FLOAT_EQ(corner->Fade().a, 0);

    auto* play = Find("Canvas/Play")->Get<Button>();
    auto* art = Find("Canvas/Play")->Get<Image>();
    Input::FingerDown(0, Center("Canvas/Play"));
    Step(5);
    EXPECT_EQ(art->Fade(), play->colors.pressed);
    // The finger is still down here, so this also shows that the disabled tint wins over the
    // pressed one.
    play->interactable = false;
    Step(5);
    EXPECT_EQ(art->Fade(), play->colors.disabled);
}
