#pragma once
// A picture that a camera draws into instead of the screen: colour and depth, read back to pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine::render {

class RenderTexture {
public:
    /// `depthBits` 0 gives no depth buffer, else 24.
    RenderTexture(int width, int height, int depthBits = 24);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Remakes the buffers at another size; what they held is lost.
    void Resize(int width, int height);
    /// The colour, for drawing this picture elsewhere.
    const std::shared_ptr<Texture>& ColorTexture() const;

    /// Binds it for drawing, with the viewport over all of it.
    void Bind();
    /// RGBA8, rows from the bottom up.
    std::vector<uint8_t> ReadPixels();
    bool SavePng(const std::string& path);

private:
    void Make();
    void Release();
    int width_, height_, depthBits_;
    unsigned framebuffer_ = 0, depth_ = 0;
    uint32_t generation_ = 0;
    std::shared_ptr<Texture> color_;
};

}  // namespace engine::render
