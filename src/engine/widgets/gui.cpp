/*
 * Draws controls and answers their touches in the same call, keeping between frames just what a
 * press or a focused text field needs. BeginFrame copies the touches and resets the numbering and
 * the layout stack; the controls then run, and EndFrame lets go of lifted fingers. A control is
 * known by its place in the call order, so a press or the keyboard stays with it only while the
 * calls before it keep their number. With `drawing` false the painting is skipped, but touches and
 * typing still count.
 */
#include "engine/widgets/gui.h"

#include <algorithm>
#include <cmath>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/scene/codec.h"
#include "engine/time/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/painter.h"

namespace engine::widgets {
namespace {

struct GuiTouch {
    int id;
    glm::vec2 p;  // from the top left
    TouchPhase phase;
};

struct Stack {
    GuiRect area;
    float x, y;
    bool horizontal;
    float rowHeight;
};

// `active` and `keyboard` outlive a frame; BeginFrame rebuilds the touches, claims, numbering and
// stack. Control numbers start at 1, so 0 in `keyboard` means no field has it.
struct State {
    bool drawing = false;
    int width = 0, height = 0;
    int next = 0;
    std::vector<std::pair<int, int>> active;  // finger, control
    std::vector<int> claimed;                 // fingers whose press a control took this frame
    int keyboard = 0;                         // the text field with the keyboard
    std::vector<GuiTouch> touches;
    std::vector<Stack> stack = {{{0, 0, 0, 0}, 0, 0, false, 0}};  // the screen at the bottom
};

State& S() {
    static State s;
    return s;
}

int* ActiveOf(int finger) {
    for (auto& [f, c] : S().active)
        if (f == finger) return &c;
    return nullptr;
}

/// Press and click of one control: `clicked` on the frame a finger that went down on it lifts on it.
struct Press {
    bool pressed = false, clicked = false;
};

// The first control called under a new touch claims it, so of two that overlap the earlier call
// wins. Finger 3 going down on control 5 stores {3, 5}; `pressed` holds while it stays inside,
// sliding off clears it, and lifting inside gives `clicked`.
Press Track(int id, GuiRect r) {
    State& s = S();
    Press out;
    for (const GuiTouch& t : s.touches) {
        if (t.phase == TouchPhase::Began && r.Contains(t.p) &&
            std::find(s.claimed.begin(), s.claimed.end(), t.id) == s.claimed.end()) {
            s.claimed.push_back(t.id);
            if (int* a = ActiveOf(t.id))
                *a = id;
            else
                s.active.push_back({t.id, id});
        }
        int* a = ActiveOf(t.id);
        if (!a || *a != id) continue;
        const bool inside = r.Contains(t.p);
        if (t.phase == TouchPhase::Ended && inside) out.clicked = true;
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled && inside) out.pressed = true;
    }
    return out;
}

// Flips y, since painting counts from the bottom: on a screen 600 high, y 10 and height 30 become
// 560 to 590.
Rect ToScreen(GuiRect r) {
    const float h = float(S().height);
    return {{r.x, h - r.y - r.height}, {r.x + r.width, h - r.y}};
}

const glm::mat4 kIdentity(1);

void Background(GuiRect r, const GuiStyle& style, bool pressed) {
    if (!S().drawing) return;
    // A pressed colour with no alpha counts as unset, and the plain background stays.
    Color c = pressed && style.pressedBackground.a > 0 ? style.pressedBackground : style.background;
    c = c * Gui::color;
    // The colour tints the sprite as well, so an alpha of 0 hides both.
    if (c.a <= 0) return;
    const Rect sr = ToScreen(r);
    if (style.sprite && style.sprite->border != glm::vec4(0))
        paint::Sliced(kIdentity, *style.sprite, sr, style.sprite->border, c, true);
    else if (style.sprite)
        paint::Rectangle(kIdentity, style.sprite->texture.get(), sr, style.sprite->uv, c);
    else
        paint::Rectangle(kIdentity, nullptr, sr, {0, 0, 1, 1}, c);
}

void Content(GuiRect r, const std::string& text, const GuiStyle& style, bool tags = true) {
    if (!S().drawing || text.empty()) return;
    const GuiRect inner{r.x + style.padding.x, r.y + style.padding.z, r.width - style.padding.x - style.padding.y,
                        r.height - style.padding.z - style.padding.w};
    render::Font& font = style.font ? *style.font : *DefaultFont();
    TextSettings ts;
    ts.fontSize = style.fontSize;
    ts.bold = style.bold;
    ts.color = style.textColor * Gui::color;
    ts.box = {std::max(inner.width, 0.0f), std::max(inner.height, 0.0f)};
    ts.wrap = style.wrap;
    ts.anchor = style.alignment;
    const TextLayout layout = LayoutText(ParseRichText(text, tags), font, ts);
    paint::TextLook look;
    // White, because ts.color already includes Gui::color; tinting here would apply it twice.
    look.tint = look.tagTint = Color(1, 1, 1, 1);
    paint::Text(kIdentity, font, layout, ToScreen(inner).min, look);
}

}  // namespace

void GuiStyle::Describe(engine::Type<GuiStyle>& t) {
    t.Field("font", &GuiStyle::font);
    t.Field("fontSize", &GuiStyle::fontSize);
    t.Field("textColor", &GuiStyle::textColor);
    t.Field("alignment", &GuiStyle::alignment);
    t.Field("wrap", &GuiStyle::wrap);
    t.Field("bold", &GuiStyle::bold);
    t.Field("background", &GuiStyle::background);
    t.Field("pressedBackground", &GuiStyle::pressedBackground);
    t.Field("sprite", &GuiStyle::sprite);
    t.Field("padding", &GuiStyle::padding);
}

void GuiSkin::Describe(engine::Type<GuiSkin>& t) {
    t.Field("label", &GuiSkin::label);
    t.Field("box", &GuiSkin::box);
    t.Field("button", &GuiSkin::button);
    t.Field("toggle", &GuiSkin::toggle);
    t.Field("textField", &GuiSkin::textField);
}

GuiSkin::GuiSkin() {
    label.background = Color::Clear();
    box.background = {0.1f, 0.1f, 0.12f, 0.85f};
    box.alignment = TextAnchor::UpperCenter;
    button.background = {0.25f, 0.25f, 0.3f, 0.95f};
    button.pressedBackground = {0.4f, 0.4f, 0.5f, 1};
    button.alignment = TextAnchor::MiddleCenter;
    toggle.background = Color::Clear();
    textField.background = {0.05f, 0.05f, 0.05f, 0.95f};
}

GuiSkin& Gui::Skin() {
    static GuiSkin skin;
    return skin;
}

void Gui::Label(GuiRect r, const std::string& text) { Label(r, text, Skin().label); }
void Gui::Label(GuiRect r, const std::string& text, const GuiStyle& style) {
    // Takes a number though it tracks nothing, so swapping a label for a button leaves later
    // controls' numbers alone.
    ++S().next;
    Background(r, style, false);
    Content(r, text, style);
}

void Gui::Box(GuiRect r, const std::string& text) { Box(r, text, Skin().box); }
void Gui::Box(GuiRect r, const std::string& text, const GuiStyle& style) {
    ++S().next;
    Background(r, style, false);
    Content(r, text, style);
}

bool Gui::Button(GuiRect r, const std::string& text) { return Button(r, text, Skin().button); }
bool Gui::Button(GuiRect r, const std::string& text, const GuiStyle& style) {
    const int id = ++S().next;
    const Press p = Track(id, r);
    Background(r, style, p.pressed);
    Content(r, text, style);
    return p.clicked;
}

bool Gui::Toggle(GuiRect r, bool value, const std::string& text) { return Toggle(r, value, text, Skin().toggle); }
bool Gui::Toggle(GuiRect r, bool value, const std::string& text, const GuiStyle& style) {
    const int id = ++S().next;
    const Press p = Track(id, r);
    // Flipped before drawing, so the box shows the new value on the frame of the click. The caller
    // has to keep the result and pass it next time.
    if (p.clicked) value = !value;
    Background(r, style, p.pressed);
    // A box at the left, filled when on.
    const float side = std::min(r.height, 24.0f);
    const GuiRect box{r.x + 2, r.y + (r.height - side) * 0.5f, side, side};
    if (S().drawing) {
        paint::Rectangle(kIdentity, nullptr, ToScreen(box), {0, 0, 1, 1}, Color(0.9f, 0.9f, 0.9f, 1) * Gui::color);
        if (value) {
            const GuiRect in{box.x + 4, box.y + 4, side - 8, side - 8};
            paint::Rectangle(kIdentity, nullptr, ToScreen(in), {0, 0, 1, 1}, Color(0.15f, 0.6f, 0.2f, 1) * Gui::color);
        }
    }
    Content({r.x + side + 6, r.y, r.width - side - 6, r.height}, text, style);
    return value;
}

std::string Gui::TextField(GuiRect r, const std::string& text) { return TextField(r, text, Skin().textField); }
// The field stores no text: the caller passes back what the last call returned. A press clears the
// keyboard in BeginFrame and lifting inside the field sets it here, so focus comes on the lift.
std::string Gui::TextField(GuiRect r, const std::string& text, const GuiStyle& style) {
    State& s = S();
    const int id = ++s.next;
    const Press p = Track(id, r);
    if (p.clicked) s.keyboard = id;
    std::string out = text;
    const bool focused = s.keyboard == id;
    if (focused) {
        // Backspace first: it was pressed before what was typed with it in the same frame, most likely.
        if (Input::GetKeyDown(Key::Backspace) && !out.empty()) {
            // Steps back over UTF-8 continuation bytes so a whole character goes: for C3 A9 the
            // cut moves from A9 to C3 and both are erased.
            size_t cut = out.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
            out.erase(cut);
        }
        for (char32_t c : DecodeUtf8(Input::TypedText()))
            if (c >= 0x20 && c != 0x7F) AppendUtf8(out, c);
        if (Input::GetKeyDown(Key::Return)) s.keyboard = 0;
    }
    Background(r, style, false);
    // On for the first half of each unscaled second, so it blinks while the game is paused; it is
    // drawn but not part of the returned text.
    const bool caret = focused && std::fmod(Time::UnscaledTime(), 1.0) < 0.5;
    Content(r, caret ? out + "|" : out, style, false);
    return out;
}

void Gui::BeginArea(GuiRect r) { S().stack.push_back({r, r.x, r.y, false, 0}); }
void Gui::EndArea() {
    // The screen's own entry stays, so a surplus EndArea leaves Next something to read.
    if (S().stack.size() > 1) S().stack.pop_back();
}

GuiRect Gui::Next(float width, float height) {
    State& s = S();
    Stack& top = s.stack.back();
    if (top.horizontal) {
        const GuiRect r{top.x, top.y, width, height};
        top.x += width + spacing;
        top.rowHeight = std::max(top.rowHeight, height);
        return r;
    }
    // A width of 0 or less takes what is left of the area: in one 200 wide at x 10, Next(0, 20)
    // gives x 10 and width 200, and with spacing 4 the next rectangle starts 24 lower.
    const GuiRect r{top.x, top.y, width > 0 ? width : top.area.width - (top.x - top.area.x), height};
    top.y += height + spacing;
    return r;
}

void Gui::BeginFrame(bool drawing, int screenWidth, int screenHeight, bool fresh) {
    State& s = S();
    s.drawing = drawing;
    s.width = screenWidth;
    s.height = screenHeight;
    s.next = 0;
    s.claimed.clear();
    s.stack.clear();
    s.stack.push_back({{0, 0, float(screenWidth), float(screenHeight)}, 0, 0, false, 0});
    s.touches.clear();
    for (const Touch& t : Input::Touches()) {
        TouchPhase phase = t.phase;
        // A lift already met on the fresh pass must not click twice, so the redraw leaves that
        // finger out; a new press turns Stationary and is not claimed again.
        if (!fresh && (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)) continue;
        if (!fresh) phase = TouchPhase::Stationary;
        s.touches.push_back({t.fingerId, {t.position.x, float(screenHeight) - t.position.y}, phase});
    }
    // Any press takes the keyboard from the text field; a click on a field gives it back.
    for (const GuiTouch& t : s.touches)
        if (t.phase == TouchPhase::Began) s.keyboard = 0;
}

// Has to run after the controls, since a click needs the finger's entry on the frame it lifts.
// Fingers gone from the touches are dropped too, so a later one with the same id does not inherit
// an old press.
void Gui::EndFrame() {
    State& s = S();
    std::erase_if(s.active, [&](const std::pair<int, int>& a) {
        for (const GuiTouch& t : s.touches)
            if (t.id == a.first) return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        return true;
    });
}

}  // namespace engine::widgets
