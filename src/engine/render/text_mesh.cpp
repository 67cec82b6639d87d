/*
 * Lays text out as one quad per visible glyph, in font pixels scaled by characterSize, and draws
 * it with the font's atlas as texture. WorldBounds compares the fields with the built copies and
 * calls Rebuild when something differs. Collect does no layout of its own: it draws what
 * WorldBounds last left, so WorldBounds has to run first after a change. Fonts are loaded once per
 * path and shared between all texts.
 */
#include "engine/render/text_mesh.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"
#include "engine/scene/codec.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"
#include "engine/widgets/rich_text.h"

namespace engine::render {
namespace {
std::string g_defaultFont;

// Both outcomes are remembered for the rest of the program: a loaded font is shared, and a path
// that failed gives null at once without touching the disk again.
std::shared_ptr<Font> FontAt(const std::string& path) {
    static std::map<std::string, std::shared_ptr<Font>> cache;
    static std::map<std::string, bool> failed;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    if (failed.count(path)) return nullptr;
    const std::string full = Assets::FullPath(path);
    try {
        // Thrown into the catch below, so that a missing file is logged and remembered just like a
        // font that fails to load.
        if (full.empty()) throw std::runtime_error("no such file under the content folder");
        auto f = Font::Load(full);
        cache[path] = f;
        return f;
    } catch (const std::exception& e) {
        // Once: a missing font must not flood the log every frame.
        Error("font '{}': {}", path, e.what());
        failed[path] = true;
        return nullptr;
    }
}

struct Char {
    char32_t code;
    glm::vec4 color;
    bool bold;
};

/// Decodes UTF-8 and applies the rich-text tags, read as the interface's labels read them.
std::vector<Char> Parse(const std::string& s, glm::vec4 base) {
    const widgets::RichText rich = widgets::ParseRichText(s);
    std::vector<Char> out;
    out.reserve(rich.chars.size());
    for (const widgets::RichChar& rc : rich.chars) {
        if (rc.code == 0) continue;  // a <pos> jump has no meaning on a 3D text
        const widgets::RichStyle& style = rich.styles[rc.style];
        // A colour tag replaces the base colour but is still multiplied by the base alpha, so a
        // faded text fades its tagged parts as well.
        const glm::vec4 color = style.colored ? style.color.Vec() * glm::vec4(1, 1, 1, base.w) : base;
        out.push_back({rc.code, color, style.bold});
    }
    return out;
}
}  // namespace

void TextMesh::Describe(engine::Type<TextMesh>& t) {
    t.Base<Renderer>();
    t.Field("text", &TextMesh::text);
    t.Field("font", &TextMesh::font);
    t.Field("fontSize", &TextMesh::fontSize);
    t.Field("characterSize", &TextMesh::characterSize);
    t.Field("color", &TextMesh::color);
    t.Field("anchor", &TextMesh::anchor);
    t.Field("alignment", &TextMesh::alignment);
    t.Field("lineSpacing", &TextMesh::lineSpacing);
}

// Copies the fields it builds from first, even when there is no font, so that WorldBounds does not
// lay out again until something changes. Two passes over the characters follow: one makes the
// glyphs and measures each line, the other places the quads, since alignment needs the widths
// beforehand.
void TextMesh::Rebuild() {
    const std::string path = font.empty() ? g_defaultFont : font;
    if (path.empty()) {
        static bool told = false;
        if (!told) Warn("3D text '{}' has no font, and no default font is set", object().Path());
        told = true;
    }
    if (path != builtFont_ || !font_) font_ = path.empty() ? nullptr : FontAt(path);
    builtText_ = text;
    builtFont_ = path;
    builtSize_ = fontSize;
    builtChar_ = characterSize;
    builtAnchor_ = static_cast<int>(anchor);
    builtAlign_ = static_cast<int>(alignment);
    builtSpacing_ = lineSpacing;
    Mesh& m = *mesh_;
    m.positions.clear();
    m.uvs.clear();
    m.colors.clear();
    m.normals.clear();
    m.indices.clear();
    if (!font_) {
        m.RecalculateBounds();
        m.MarkChanged();
        return;
    }
    // Laid out in white: the component's colour is multiplied in by the material in Collect, so a
    // change of colour needs no new layout.
    const std::vector<Char> chars = Parse(text, glm::vec4(1));
    const float lineHeight = font_->LineHeight(fontSize) * lineSpacing;
    const float ascender = font_->Ascender(fontSize);
    // First the glyphs (the atlas may grow while they are made), then the widths of the lines.
    std::vector<Glyph> glyphs(chars.size());
    // One entry a line, starting with one so that an empty text still has a width for max_element
    // and widths[0].
    std::vector<float> widths{0};
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i].code == U'\n') {
            widths.push_back(0);
            continue;
        }
        glyphs[i] = font_->GetGlyph(chars[i].code, fontSize, chars[i].bold);
        if (i > 0 && chars[i - 1].code != U'\n')
            widths.back() += font_->Kerning(chars[i - 1].code, chars[i].code, fontSize);
        widths.back() += glyphs[i].advance;
    }
    const float blockWidth = *std::max_element(widths.begin(), widths.end());
    const float blockHeight = lineHeight * static_cast<float>(widths.size());
    // The anchor number is row * 3 + column. MiddleCenter is 4, so column 1 gives left =
    // -blockWidth / 2 and row 1 gives top = blockHeight / 2, which puts the object's origin in the
    // middle of the block.
    const int a = static_cast<int>(anchor);
    const float left = a % 3 == 0 ? 0 : a % 3 == 1 ? -blockWidth * 0.5f : -blockWidth;
    const float top = a / 3 == 0 ? 0 : a / 3 == 1 ? blockHeight * 0.5f : blockHeight;
    // The share of a line's spare width that goes on its left: centred, a line of 60 in a block of
    // 100 starts 20 pixels in.
    const float align = alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? 0.5f : 1.0f;
    size_t line = 0;
    float penX = left + (blockWidth - widths[0]) * align;
    float baseline = top - ascender;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i].code == U'\n') {
            ++line;
            penX = left + (blockWidth - widths[line]) * align;
            baseline -= lineHeight;
            continue;
        }
        const Glyph& g = glyphs[i];
        // The same kerning rule as in the measuring pass; if the two differed, lines would not end
        // where their widths say.
        if (i > 0 && chars[i - 1].code != U'\n') penX += font_->Kerning(chars[i - 1].code, chars[i].code, fontSize);
        // A glyph without a picture, such as a space, adds no quad but still moves the pen.
        if (g.size.x > 0 && g.size.y > 0) {
            // bearing.y is the height of the glyph's top edge above the baseline, so its size is
            // taken off to reach the bottom edge.
            const glm::vec2 lo(penX + g.bearing.x, baseline + g.bearing.y - g.size.y);
            const glm::vec2 hi = lo + g.size;
            const auto base = static_cast<uint32_t>(m.positions.size());
            // From font pixels to world units: at 0.02, a width of 50 pixels becomes 1 unit.
            const float s = characterSize;
            m.positions.insert(
                m.positions.end(),
                {{lo.x * s, lo.y * s, 0}, {lo.x * s, hi.y * s, 0}, {hi.x * s, hi.y * s, 0}, {hi.x * s, lo.y * s, 0}});
            m.uvs.insert(m.uvs.end(), {{g.uv.x, g.uv.y}, {g.uv.x, g.uv.w}, {g.uv.z, g.uv.w}, {g.uv.z, g.uv.y}});
            for (int k = 0; k < 4; ++k) {
                m.colors.push_back(chars[i].color);
                m.normals.emplace_back(0, 0, -1);
            }
            for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + k);
        }
        penX += g.advance;
    }
    // Read after the last GetGlyph, since making glyphs may change the atlas and its size.
    const Texture* atlas = font_->Atlas();
    builtAtlas_ = atlas;
    builtAtlasSize_ = atlas ? glm::ivec2(atlas->Width(), atlas->Height()) : glm::ivec2(0);
    m.RecalculateBounds();
    m.MarkChanged();
}

Bounds TextMesh::WorldBounds() {
    // Another text with the same font can make the atlas grow, which leaves the texture
    // coordinates here out of date although no field of this text changed.
    const Texture* atlas = font_ ? font_->Atlas() : nullptr;
    const bool atlasChanged =
        atlas != builtAtlas_ || (atlas && glm::ivec2(atlas->Width(), atlas->Height()) != builtAtlasSize_);
    if (text != builtText_ || (font.empty() ? g_defaultFont : font) != builtFont_ || fontSize != builtSize_ ||
        characterSize != builtChar_ || static_cast<int>(anchor) != builtAnchor_ ||
        static_cast<int>(alignment) != builtAlign_ || lineSpacing != builtSpacing_ || atlasChanged)
        Rebuild();
    return mesh_->bounds.Transformed(transform().LocalToWorld());
}

void TextMesh::Collect(std::vector<DrawItem>& out, const Camera&) {
    if (!font_ || mesh_->indices.empty()) return;
    const Material* base = materials.empty() || !materials[0] ? nullptr : materials[0].get();
    drawn_ = base ? *base : Material();
    drawn_.lit = false;
    drawn_.vertexColors = true;
    drawn_.transparent = true;
    drawn_.doubleSided = true;
    // The font owns its atlas; this only borrows it.
    drawn_.texture = std::shared_ptr<Texture>(std::shared_ptr<Texture>(), const_cast<Texture*>(font_->Atlas()));
    // Multiplied with the vertex colours, so this also tints the parts coloured by tags.
    drawn_.color = (base ? base->color : Color::White()) * color;
    out.push_back({mesh_.get(), 0, &drawn_, transform().LocalToWorld(), nullptr});
}

// The numbers must stay equal to the enumerators' values, and the anchors in rows of three,
// because Rebuild derives row and column from them.
void RegisterTextEnums() {
    auto& reg = TypeRegistry::Get();
    reg.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", 0},
                                        {"UpperCenter", 1},
                                        {"UpperRight", 2},
                                        {"MiddleLeft", 3},
                                        {"MiddleCenter", 4},
                                        {"MiddleRight", 5},
                                        {"LowerLeft", 6},
                                        {"LowerCenter", 7},
                                        {"LowerRight", 8}});
    reg.Enum<TextAlignment>("TextAlignment", {{"Left", 0}, {"Center", 1}, {"Right", 2}});
}

}  // namespace engine::render
