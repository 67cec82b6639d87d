#pragma once
// Labels: text with rich-text tags, laid out in the rectangle, with an outline and a shadow.
#include <memory>
#include <string>

#include "engine/render/font.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/rich_text.h"

namespace engine::widgets {

/// The game's lettering when a label names no font: League Spartan Bold from the content folder, or
/// from the system's fonts.
std::shared_ptr<render::Font> DefaultFont();

class Label : public Graphic {
public:
    std::shared_ptr<render::Font> font;
    float fontSize = 24;  ///< canvas units
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    /// Picks the largest size between minSize and maxSize that fits the rectangle.
    bool autoSize = false;
    float minSize = 10, maxSize = 72;
    float lineSpacing = 1;
    bool richText = true;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;  ///< units
    Color shadowColor{0, 0, 0, 0.5f};
    glm::vec2 shadowOffset{0};  ///< units, y up; zero draws none

    static void Describe(engine::Type<Label>& t);

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    /// The text without its tags.
    const std::string& PlainText();
    /// The size used in the last layout (differs from fontSize with autoSize).
    float UsedSize() const { return usedSize_; }
    /// Lays out for the current rectangle when something changed, and gives the result.
    const TextLayout& Layout();

    void Paint(const glm::mat4& toScreen, const Rect& rect, Color tint) override;
    glm::vec2 PreferredSize(float width) override;

private:
    render::Font& UseFont();
    TextSettings Settings(glm::vec2 box, float size) const;
    void Parse();

    std::string text_;
    RichText rich_;
    bool parsed_ = false, parsedRich_ = true;
    TextLayout layout_;
    float usedSize_ = 0;
    // What the last layout was made for.
    struct Key {
        glm::vec2 box{-1};
        float ppu = 0, fontSize = 0, minSize = 0, maxSize = 0, lineSpacing = 0;
        bool bold = false, wrap = false, autoSize = false;
        TextAnchor alignment{};
        TextOverflow overflow{};
        Color color;
        const render::Font* font = nullptr;
        bool operator==(const Key&) const = default;
    } key_;
    bool dirty_ = true;
    // The last preferred size, for fitters and layout groups asking every frame.
    struct PreferredKey {
        float width = -1, size = 0, ppu = 0, lineSpacing = 0;
        bool bold = false, wrap = false;
        const render::Font* font = nullptr;
        uint64_t text = 0;
        bool operator==(const PreferredKey&) const = default;
    } preferredKey_;
    glm::vec2 preferred_{0};
    uint64_t textVersion_ = 1;
};

}  // namespace engine::widgets
