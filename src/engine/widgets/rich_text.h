#pragma once
// Rich text: the tags that the game's texts carry, read into styled characters, and their layout into
// lines of glyphs. Tags are never shown; a tag this reader does not know stays in the text as written.
//   <b> <i> <color=#RRGGBB[AA]> <color=red> <#RRGGBB> <size=N|N%|Nem|+N|-N> <voffset=Nem|N>
//   <align="left|center|right"> <pos=N%|N> <indent=N%|N>, each closed by </name>.
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/text_mesh.h"

namespace engine::render {
class Font;
}

namespace engine::widgets {

/// Where a block of text sits in its box: the same anchors as 3D text.
using TextAnchor = render::TextAnchor;
enum class TextOverflow { Overflow, Truncate, Ellipsis };

/// A length written in a tag: plain units, a fraction of something ("%"), or ems of the font size.
struct TagLength {
    enum Kind { None, Units, Percent, Em, Relative } kind = None;
    float value = 0;
    float Resolve(float whole, float em) const;
};

struct RichStyle {
    bool bold = false, italic = false;
    bool colored = false;
    Color color;
    TagLength size, voffset, indent;
    int align = -1;  ///< -1 the label's own; 0 left, 1 centre, 2 right
};

struct RichChar {
    char32_t code;   ///< 0 marks a <pos> jump, whose length is in the style
    uint16_t style;  ///< into RichText::styles
    TagLength pos;
};

struct RichText {
    std::vector<RichStyle> styles;
    std::vector<RichChar> chars;
    /// The characters without tags, UTF-8: what a search for the text compares against.
    std::string plain;
};

/// Reads the tags of `utf8`; with `tags` false everything is plain text.
RichText ParseRichText(std::string_view utf8, bool tags = true);
/// The text without its tags.
std::string StripTags(std::string_view utf8);

struct TextSettings {
    float fontSize = 24;      ///< canvas units
    float pixelsPerUnit = 1;  ///< glyphs are rasterised at fontSize * this
    bool bold = false;
    Color color;
    glm::vec2 box{0};  ///< width and height of the rectangle, units
    bool wrap = true;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1;  ///< times the font's line height
};

/// One glyph placed in the box: units from the box's bottom left, y up.
struct PlacedGlyph {
    glm::vec2 min, max;
    float baseline;  ///< italic slants about it
    char32_t code;
    int pixelSize;
    bool bold, italic;
    bool colored;  ///< by a tag; otherwise `color` is the settings' colour
    Color color;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 size{0};  ///< of the laid-out block, units
    int lines = 0;
    /// The text fits the box (height always; width too when not wrapping).
    bool fits = true;
};

TextLayout LayoutText(const RichText& text, render::Font& font, const TextSettings& settings);

/// Appends the UTF-8 bytes of a code point.
void AppendUtf8(std::string& out, char32_t c);
/// Decodes UTF-8, taking a bad byte as itself.
std::u32string DecodeUtf8(std::string_view s);

}  // namespace engine::widgets
