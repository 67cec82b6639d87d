#pragma once
// The immediate-mode drawer for developer panels: called from a component's OnImmediateDraw, in
// pixels from the top left of the screen. It draws only when the frame goes to the screen, but its
// buttons, toggles and fields answer every frame.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/type.h"
#include "engine/widgets/rich_text.h"

namespace engine::render {
class Font;
struct Sprite;
}  // namespace engine::render

namespace engine::widgets {

/// x, y from the top left, width, height; pixels.
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(glm::vec2 topLeftPixel) const {
        return topLeftPixel.x >= x && topLeftPixel.y >= y && topLeftPixel.x <= x + width &&
               topLeftPixel.y <= y + height;
    }
};

struct GuiStyle {
    std::shared_ptr<render::Font> font;  ///< the default lettering when null
    float fontSize = 16;                 ///< pixels
    Color textColor{1, 1, 1, 1};
    TextAnchor alignment = TextAnchor::MiddleLeft;
    bool wrap = false;
    bool bold = false;
    Color background{0, 0, 0, 0};  ///< drawn under the content when its alpha is above 0
    Color pressedBackground{0, 0, 0, 0};
    std::shared_ptr<render::Sprite> sprite;  ///< nine-sliced under the content, tinted by `background`
    glm::vec4 padding{4, 4, 2, 2};           ///< left, right, top, bottom
    static void Describe(engine::Type<GuiStyle>& t);
};

struct GuiSkin {
    GuiStyle label, box, button, toggle, textField;
    GuiSkin();
    static void Describe(engine::Type<GuiSkin>& t);
};

class Gui {
public:
    /// The skin the calls use when given no style; content may replace it.
    static GuiSkin& Skin();
    static void SetSkin(const GuiSkin& skin) { Skin() = skin; }
    /// Multiplies every colour drawn.
    static inline Color color{1, 1, 1, 1};

    static void Label(GuiRect r, const std::string& text);
    static void Label(GuiRect r, const std::string& text, const GuiStyle& style);
    static void Box(GuiRect r, const std::string& text = {});
    static void Box(GuiRect r, const std::string& text, const GuiStyle& style);
    /// True on the frame a finger that went down on it lifts on it.
    static bool Button(GuiRect r, const std::string& text);
    static bool Button(GuiRect r, const std::string& text, const GuiStyle& style);
    /// The new value: flipped on a click.
    static bool Toggle(GuiRect r, bool value, const std::string& text);
    static bool Toggle(GuiRect r, bool value, const std::string& text, const GuiStyle& style);
    /// The edited text; a click focuses it, then typed text and backspace change it.
    static std::string TextField(GuiRect r, const std::string& text);
    static std::string TextField(GuiRect r, const std::string& text, const GuiStyle& style);

    // ---- Stacked layout: controls placed one after another inside an area (the screen by default) ----
    static void BeginArea(GuiRect r);
    static void EndArea();
    /// The next rectangle of the stack, `height` (or the row's height) tall.
    static GuiRect Next(float width, float height);
    static inline float spacing = 4;

    // ---- Called by the widgets' system ----
    /// `fresh` false: the frame drawn again, whose touches were already met; a finger held stays held,
    /// and none begins or ends.
    static void BeginFrame(bool drawing, int screenWidth, int screenHeight, bool fresh = true);
    static void EndFrame();
};

}  // namespace engine::widgets
