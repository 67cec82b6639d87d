#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/texture.h"

namespace engine::render {
namespace {

FT_Library Library() {
    // One library for the whole run; faces are freed with their fonts.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l)) throw std::runtime_error("the glyph library failed to start");
        return l;
    }();
    return lib;
}

constexpr int kAtlasWidth = 1024;
constexpr int kAtlasMaxHeight = 4096;
constexpr int kPad = 1;  // empty pixels around each glyph, so smooth sampling never bleeds

uint64_t Key(char32_t cp, int px, bool bold) {
    return static_cast<uint64_t>(cp) | (static_cast<uint64_t>(px & 0xfff) << 21) | (bold ? 1ull << 33 : 0);
}

}  // namespace

struct Font::Impl {
    FT_Face face = nullptr;
    int currentSize = 0;
    std::unordered_map<uint64_t, Glyph> glyphs;
    struct Place {
        int x, y, w, h;
    };
    std::unordered_map<uint64_t, Place> places;

    // The atlas on the CPU: a byte of coverage a pixel, rows from the bottom up.
    int height = 256;
    std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t(kAtlasWidth) * 256, 0);
    int shelfX = kPad, shelfY = kPad, shelfH = 0;
    int dirtyMin = INT32_MAX, dirtyMax = -1;

    // The GPU copy, made when first read (layout alone needs no GL). Older copies stay alive until the
    // font dies, since batched quads may still point at them.
    std::shared_ptr<Texture> texture;
    std::vector<std::shared_ptr<Texture>> retired;
    int textureHeight = 0;
    uint32_t generation = 0;  // of the GL context the texture belongs to

    ~Impl() {
        if (face) FT_Done_Face(face);
    }

    void SetSize(int px) {
        if (px == currentSize) return;
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
        currentSize = px;
    }

    void Grow() {
        const int next = height * 2;
        if (next > kAtlasMaxHeight) {
            // Full: start over. Texts lay out again next time they ask.
            std::fill(pixels.begin(), pixels.end(), 0);
            glyphs.clear();
            places.clear();
            shelfX = shelfY = kPad;
            shelfH = 0;
            dirtyMin = 0;
            dirtyMax = height - 1;
            return;
        }
        pixels.resize(size_t(kAtlasWidth) * next, 0);
        height = next;
        for (auto& [key, g] : glyphs) {
            const Place& p = places[key];
            g.uv = {float(p.x) / kAtlasWidth, float(p.y) / height, float(p.x + p.w) / kAtlasWidth,
                    float(p.y + p.h) / height};
        }
    }

    Place Allocate(int w, int h) {
        if (shelfX + w + kPad > kAtlasWidth) {
            shelfY += shelfH + kPad;
            shelfX = kPad;
            shelfH = 0;
        }
        while (shelfY + h + kPad > height) {
            const int before = height;
            Grow();
            if (height == before) break;  // started over
        }
        Place p{shelfX, shelfY, w, h};
        shelfX += w + kPad;
        shelfH = std::max(shelfH, h);
        return p;
    }
};

Font::Font() : impl_(std::make_unique<Impl>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::shared_ptr<Font> font(new Font());
    if (FT_New_Face(Library(), path.c_str(), 0, &font->impl_->face))
        throw std::runtime_error("cannot read the font file " + path);
    FT_Select_Charmap(font->impl_->face, FT_ENCODING_UNICODE);
    return font;
}

const Glyph& Font::GetGlyph(char32_t codePoint, int pixelSize, bool bold) {
    Impl& m = *impl_;
    pixelSize = std::clamp(pixelSize, 1, 4095);
    const uint64_t key = Key(codePoint, pixelSize, bold);
    if (auto it = m.glyphs.find(key); it != m.glyphs.end()) return it->second;

    m.SetSize(pixelSize);
    Glyph g;
    FT_UInt index = FT_Get_Char_Index(m.face, codePoint);
    if (index == 0 && codePoint != U'?') index = FT_Get_Char_Index(m.face, U'?');
    if (FT_Load_Glyph(m.face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0) {
        FT_GlyphSlot slot = m.face->glyph;
        // Emboldening widens each stroke by this much (26.6 units), and the advance with it.
        const FT_Pos strength = bold ? std::max<FT_Pos>(pixelSize * 64 / 18, 32) : 0;
        if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_Embolden(&slot->outline, strength);
        FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL);
        const FT_Bitmap& bm = slot->bitmap;
        g.advance = float(slot->advance.x + strength) / 64.0f;
        g.size = {float(bm.width), float(bm.rows)};
        g.bearing = {float(slot->bitmap_left), float(slot->bitmap_top)};
        if (bm.width > 0 && bm.rows > 0) {
            const int w = int(bm.width), h = int(bm.rows);
            Impl::Place p = m.Allocate(w, h);
            // Bitmap rows run top down; the atlas runs bottom up.
            for (int r = 0; r < h; ++r) {
                const uint8_t* src = bm.buffer + r * bm.pitch;
                std::memcpy(&m.pixels[size_t(p.y + h - 1 - r) * kAtlasWidth + p.x], src, size_t(w));
            }
            m.dirtyMin = std::min(m.dirtyMin, p.y);
            m.dirtyMax = std::max(m.dirtyMax, p.y + h - 1);
            m.places[key] = p;
            g.uv = {float(p.x) / kAtlasWidth, float(p.y) / m.height, float(p.x + w) / kAtlasWidth,
                    float(p.y + h) / m.height};
        } else {
            m.places[key] = {0, 0, 0, 0};
        }
    } else {
        m.places[key] = {0, 0, 0, 0};
    }
    return m.glyphs.emplace(key, g).first->second;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    Impl& m = *impl_;
    if (!FT_HAS_KERNING(m.face)) return 0;
    m.SetSize(std::clamp(pixelSize, 1, 4095));
    FT_Vector k{};
    FT_Get_Kerning(m.face, FT_Get_Char_Index(m.face, left), FT_Get_Char_Index(m.face, right), FT_KERNING_DEFAULT, &k);
    return float(k.x) / 64.0f;
}

float Font::LineHeight(int pixelSize) {
    impl_->SetSize(std::clamp(pixelSize, 1, 4095));
    return float(impl_->face->size->metrics.height) / 64.0f;
}

float Font::Ascender(int pixelSize) {
    impl_->SetSize(std::clamp(pixelSize, 1, 4095));
    return float(impl_->face->size->metrics.ascender) / 64.0f;
}

const Texture* Font::Atlas() const {
    Impl& m = *impl_;
    if (m.texture && m.generation != gl::Generation()) {
        // A new context (a window opened again): the old textures are gone with the old one.
        m.texture.reset();
        m.retired.clear();
    }
    if (!m.texture || m.textureHeight != m.height) {
        if (m.texture) m.retired.push_back(m.texture);
        m.generation = gl::Generation();
        m.texture = Texture::FromCoverage(kAtlasWidth, m.height, m.pixels.data(), true);
        m.textureHeight = m.height;
    } else if (m.dirtyMax >= m.dirtyMin) {
        // From the bottom row up to the highest new glyph: an upload starting above row 0 spoiled the
        // whole atlas under software GL, and the rows below are few since glyphs fill from the bottom.
        m.texture->Update(0, 0, kAtlasWidth, m.dirtyMax + 1, m.pixels.data());
    }
    m.dirtyMin = INT32_MAX;
    m.dirtyMax = -1;
    return m.texture.get();
}

}  // namespace engine::render
