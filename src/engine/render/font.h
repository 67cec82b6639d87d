#pragma once
// Fonts: FreeType glyphs rasterised into an atlas texture on demand, shared by labels, 3D text and
// the immediate-mode drawer. Sizes are in pixels.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine::render {

class Texture;

struct Glyph {
    glm::vec2 size{0};     ///< pixels of the bitmap
    glm::vec2 bearing{0};  ///< from the pen on the baseline to the bitmap's top left, y up
    float advance = 0;     ///< pixels to the next pen position
    glm::vec4 uv{0};       ///< u0, v0, u1, v1 in the atlas
};

class Font {
public:
    /// A font file (OpenType or TrueType). Throws std::runtime_error.
    static std::shared_ptr<Font> Load(const std::string& path);
    ~Font();

    /// The glyph of a code point at a pixel size; rasterised into the atlas at first use.
    const Glyph& GetGlyph(char32_t codePoint, int pixelSize, bool bold = false);
    float Kerning(char32_t left, char32_t right, int pixelSize);
    float LineHeight(int pixelSize);
    float Ascender(int pixelSize);
    /// The atlas, white with the glyphs in alpha. It may grow: read it after GetGlyph.
    const Texture* Atlas() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Font();
};

}  // namespace engine::render
