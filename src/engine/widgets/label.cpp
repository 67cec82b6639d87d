/*
 * Turns a label's text into laid-out glyphs and paints them, redoing work only when its inputs
 * change. SetText marks the text as changed, Parse splits it into plain text and tags, and Layout
 * or PreferredSize measures the result. The style fields are public and can change without a call,
 * so each measuring path compares a key of its inputs with the last one. Paint goes through Layout
 * first, because the outline depends on the size that was used there.
 */
#include "engine/widgets/label.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/codec.h"
#include "engine/scene/object.h"
#include "engine/widgets/node_info.h"
#include "engine/widgets/painter.h"

namespace engine::widgets {

// Loads the font on the first call and shares it with later callers. If the file is not found it
// throws and leaves the static empty, so a later call looks again.
std::shared_ptr<render::Font> DefaultFont() {
    static std::shared_ptr<render::Font> font;
    if (font) return font;
    // The build copies the game's lettering beside the content.
    const std::string path = Assets::FullPath("fonts/LeagueSpartan-Bold.otf");
    if (path.empty())
        throw ContentError(fmt::format("no lettering at {}/fonts/LeagueSpartan-Bold.otf", Assets::Root()));
    font = render::Font::Load(path);
    return font;
}

void Label::Describe(engine::Type<Label>& t) {
    t.Base<Graphic>();
    // Goes through SetText rather than a plain field, so that the parse and layout state is
    // invalidated along with the text.
    t.Custom("text", [](Label& l, const YAML::Node& n, LoadContext& ctx) {
        std::string s;
        ReadValue(n, s, ctx);
        l.SetText(std::move(s));
    });
    t.Field("font", &Label::font);
    t.Field("fontSize", &Label::fontSize);
    t.Field("bold", &Label::bold);
    t.Field("alignment", &Label::alignment);
    t.Field("wrap", &Label::wrap);
    t.Field("overflow", &Label::overflow);
    t.Field("autoSize", &Label::autoSize);
    t.Field("minSize", &Label::minSize);
    t.Field("maxSize", &Label::maxSize);
    t.Field("lineSpacing", &Label::lineSpacing);
    t.Field("richText", &Label::richText);
    t.Field("outlineColor", &Label::outlineColor);
    t.Field("outlineWidth", &Label::outlineWidth);
    t.Field("shadowColor", &Label::shadowColor);
    t.Field("shadowOffset", &Label::shadowOffset);
    t.Operation("SetText", &Label::SetText);
}

void Label::SetText(std::string text) {
    // Setting the same text again keeps the parsed text and both cached measurements.
    if (text == text_) return;
    text_ = std::move(text);
    ++textVersion_;
    parsed_ = false;
    dirty_ = true;
}

void Label::Parse() {
    // richText can be switched directly, so the mode of the last parse is compared as well.
    if (parsed_ && parsedRich_ == richText) return;
    rich_ = ParseRichText(text_, richText);
    parsed_ = true;
    parsedRich_ = richText;
    // The layout key does not hold richText, so a reparse has to force the new layout itself.
    dirty_ = true;
}

const std::string& Label::PlainText() {
    Parse();
    return rich_.plain;
}

render::Font& Label::UseFont() {
    if (!font) font = DefaultFont();
    return *font;
}

TextSettings Label::Settings(glm::vec2 box, float size) const {
    TextSettings s;
    s.fontSize = size;
    s.bold = bold;
    // The layout is made in white and the label's colour comes in at Paint, so fading or
    // recolouring needs no new layout.
    s.color = Color::White();
    s.box = box;
    s.wrap = wrap;
    s.anchor = alignment;
    s.overflow = overflow;
    s.lineSpacing = lineSpacing;
    return s;
}

const TextLayout& Label::Layout() {
    Parse();
    render::Font& f = UseFont();
    Key key;
    auto* rt = NodeOf(object()).rect;
    key.box = rt ? rt->Size() : glm::vec2(0);
    key.ppu = rt ? rt->CanvasScale() : 1;
    key.fontSize = fontSize;
    key.minSize = minSize;
    key.maxSize = maxSize;
    key.lineSpacing = lineSpacing;
    key.bold = bold;
    key.wrap = wrap;
    key.autoSize = autoSize;
    key.alignment = alignment;
    key.overflow = overflow;
    key.font = &f;
    // The key covers size, scale and style; dirty_ covers the text, which the key leaves out.
    if (!dirty_ && key == key_) return layout_;
    key_ = key;
    dirty_ = false;

    TextSettings s = Settings(key.box, fontSize);
    s.pixelsPerUnit = key.ppu;
    if (autoSize) {
        // The largest whole size that fits, found by halving the range.
        int lo = int(std::ceil(std::min(minSize, maxSize))), hi = int(std::floor(std::max(minSize, maxSize)));
        // With sizes 10 to 72 the first trial is 41; if it fits the search goes on in 42 to 72,
        // otherwise in 10 to 40. If no size fits, the smallest is used.
        int best = lo;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            s.fontSize = float(mid);
            s.overflow = TextOverflow::Overflow;
            if (LayoutText(rich_, f, s).fits) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        // Puts back the label's own overflow mode, which the trials replaced, before the final
        // layout.
        s.fontSize = float(best);
        s.overflow = overflow;
    }
    usedSize_ = s.fontSize;
    layout_ = LayoutText(rich_, f, s);
    return layout_;
}

glm::vec2 Label::PreferredSize(float width) {
    Parse();
    render::Font& f = UseFont();
    auto* rt = NodeOf(object()).rect;
    // The huge box leaves the text unconstrained. An auto-sized label asks for room at its largest
    // size.
    TextSettings s = Settings({1e6f, 1e6f}, autoSize ? maxSize : fontSize);
    s.pixelsPerUnit = rt ? rt->CanvasScale() : 1;
    // Packs the text version and the rich-text switch into one number: version 3 gives 7 with tags
    // and 6 without, so no two states share a value.
    const PreferredKey key{
        width, s.fontSize, s.pixelsPerUnit, lineSpacing, bold, wrap, &f, textVersion_ * 2 + richText};
    if (key == preferredKey_) return preferred_;
    preferredKey_ = key;
    s.wrap = false;
    const TextLayout one = LayoutText(rich_, f, s);
    // Text that fits on one line reports its natural width. Only wider text is laid out again at
    // the given width to find its height.
    if (!wrap || width <= 0 || one.size.x <= width) return preferred_ = one.size;
    s.wrap = true;
    s.box.x = width;
    return preferred_ = {width, LayoutText(rich_, f, s).size.y};
}

void Label::Paint(const glm::mat4& m, const Rect& rect, Color tint) {
    const Color c = color * Fade() * tint;
    if (c.a <= 0) return;
    const TextLayout& layout = Layout();
    paint::TextLook look;
    look.tint = c;
    // Leaves out the label's red, green and blue but keeps its alpha, so this tint fades with the
    // label without taking on its hue.
    look.tagTint = Color(1, 1, 1, color.a) * Fade() * tint;
    look.outline = outlineColor;
    // Keeps the outline in proportion when auto-sizing changes the letters: a width of 2 at
    // fontSize 24 becomes 1 when size 12 was used.
    look.outlineWidth = outlineWidth * (usedSize_ / std::max(fontSize, 1e-3f));
    look.shadow = shadowColor;
    look.shadowOffset = shadowOffset;
    paint::Text(m, UseFont(), layout, rect.min, look);
}

}  // namespace engine::widgets
