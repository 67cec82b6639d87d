#pragma once
// Batched drawing in screen pixels, origin at the bottom left: what the widgets, the immediate-mode
// drawer and screen-space sprites are made of. One draw call per run of quads on the same texture.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>

#include "engine/core/color.h"

namespace engine::render {

class Texture;

struct Vertex2D {
    glm::vec2 position;  ///< pixels
    glm::vec2 uv;
    glm::vec4 color;  ///< multiplies the texture; straight alpha
};

class Draw2D {
public:
    static Draw2D& Get();

    /// Starts a pass over a target of this many pixels (the screen, or a render texture).
    void Begin(int width, int height);
    /// A textured quad; a null texture draws plain colour.
    void Quad(const Texture* texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color color);
    /// Any triangles: nine-slice, filled and rotated images, glyph runs.
    void Triangles(const Texture* texture, std::span<const Vertex2D> vertices, std::span<const uint16_t> indices);
    /// Clips what follows to a rectangle (intersected with the current clip); masks use it.
    void PushClip(glm::vec2 min, glm::vec2 max);
    void PopClip();
    /// Sends what is batched; called by End and before anything else draws.
    void Flush();
    void End();

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Draw calls since Begin, for the benchmarks.
    int DrawCalls() const { return drawCalls_; }

private:
    int width_ = 0, height_ = 0, drawCalls_ = 0;
};

}  // namespace engine::render
