#pragma once
// Pictures on the GPU, and sprites: a rectangle of a texture with nine-slice borders and a pivot.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

class Texture {
public:
    /// RGBA8 pixels, rows from the bottom up (as GL reads them).
    static std::shared_ptr<Texture> FromPixels(int width, int height, const uint8_t* rgba, bool smooth = true,
                                               bool mipmaps = false);
    /// One byte a pixel of coverage, read as white with that alpha (lettering): a quarter of RGBA's memory.
    static std::shared_ptr<Texture> FromCoverage(int width, int height, const uint8_t* alpha, bool smooth = true);
    /// A PNG file; the asset loader for textures uses it. Its size is read now, its pixels when it is first
    /// drawn, so that pictures of windows never opened take no memory. Throws std::runtime_error when the
    /// file is not a picture.
    static std::shared_ptr<Texture> LoadPng(const std::string& path);
    ~Texture();

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// The GL name; a picture not yet read is read and uploaded now (0 if its pixels cannot be read).
    unsigned Id() const {
        if (!id_ && !path_.empty()) Upload();
        return id_;
    }
    /// New pixels for a rectangle, in the texture's own format (RGBA8, or one byte of coverage).
    void Update(int x, int y, int w, int h, const uint8_t* pixels);

private:
    Texture() = default;
    /// An empty texture of this size for the current GL context; throws without one.
    static std::shared_ptr<Texture> Sized(int width, int height);
    void Upload() const;
    int width_ = 0, height_ = 0;
    mutable unsigned id_ = 0;
    mutable uint32_t generation_ = 0;  // the GL context it belongs to
    bool coverage_ = false;
    mutable std::string path_;  // a picture still to be read at its first use
};

/// A sprite asset: "sprites/shield.png", with an optional "sprites/shield.yaml" beside it giving
/// `border: [left, bottom, right, top]` in pixels (nine-slice), `pivot: [x, y]` in 0..1 and
/// `pixelsPerUnit`.
struct Sprite {
    std::shared_ptr<Texture> texture;
    glm::vec4 uv{0, 0, 1, 1};  ///< u0, v0, u1, v1
    glm::vec4 border{0};       ///< pixels: left, bottom, right, top
    glm::vec2 size{0};         ///< pixels
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

/// A soft round dot of one grey, its alpha falling from the middle to the rim: `alphaOf` maps the
/// distance left to the rim (1 in the middle, 0 at the edge) to an alpha in 0..1.
std::shared_ptr<Texture> RoundDot(int size, uint8_t grey, float (*alphaOf)(float));

/// Encodes RGBA8 pixels (rows from the bottom up) as a PNG file. False on failure.
bool SavePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine::render
