// Until the font code is in the tree, the drawing tests link against this stand-in: every glyph is
// a solid square of half the pixel size with an advance of that size, in a small white atlas.
#if !__has_include("engine/render/font.cpp")
#include <memory>
#include <stdexcept>

#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace engine::render {

struct Font::Impl {
    std::shared_ptr<Texture> atlas;
    Glyph glyph;
};

Font::Font() : impl_(std::make_unique<Impl>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    if (path.empty()) throw std::runtime_error("no font file");
    std::shared_ptr<Font> f(new Font());
    const uint8_t white[4 * 16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                   255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                   255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                   255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    f->impl_->atlas = Texture::FromPixels(4, 4, white, false);
    return f;
}

const Glyph& Font::GetGlyph(char32_t codePoint, int pixelSize, bool bold) {
    const float s = static_cast<float>(pixelSize);
    impl_->glyph = {{s * 0.5f, s * 0.5f}, {0, s * 0.5f}, s, {0, 0, 1, 1}};
    if (codePoint == U' ') impl_->glyph.size = {0, 0};
    return impl_->glyph;
}
float Font::Kerning(char32_t, char32_t, int) { return 0; }
float Font::LineHeight(int pixelSize) { return static_cast<float>(pixelSize); }
float Font::Ascender(int pixelSize) { return static_cast<float>(pixelSize) * 0.8f; }
const Texture* Font::Atlas() const { return impl_->atlas.get(); }

}  // namespace engine::render
#endif
