#pragma once
// Meshes for the 2D pass: rectangles, nine-slices, fills and glyph runs, placed by a matrix from a
// widget's own units to pixels. Shared by the widgets and the immediate-mode drawer.
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/draw2d.h"
#include "engine/widgets/rect_transform.h"

namespace engine::render {
class Font;
struct Sprite;
class Texture;
}  // namespace engine::render

namespace engine::widgets {

struct TextLayout;

namespace paint {

/// Meshes kept instead of sent, so that the canvases' drawing can be reordered into fewer runs.
struct Recording {
    struct Command {
        const render::Texture* texture;
        int clip;  ///< into `clips`, or -1
        size_t firstVertex, vertexCount, firstIndex, indexCount;
        Rect bounds;  ///< pixels
    };
    std::vector<Command> commands;
    std::vector<render::Vertex2D> vertices;
    std::vector<uint16_t> indices;
    std::vector<Rect> clips;
    int clip = -1;  ///< for what is recorded next
    void Clear();
    /// Sends everything, overlapping work in order, the rest grouped by clip and texture.
    void Submit();
};
/// While set, meshes go to the recording.
void Record(Recording* recording);

/// Sends triangles given in local units.
void Mesh(const glm::mat4& m, const render::Texture* texture, std::vector<render::Vertex2D>& vertices,
          const std::vector<uint16_t>& indices);
void Rectangle(const glm::mat4& m, const render::Texture* texture, const Rect& r, glm::vec4 uv, Color c);
/// Nine-slice: `border` left, bottom, right, top in local units, shrunk when the rectangle is smaller.
void Sliced(const glm::mat4& m, const render::Sprite& s, const Rect& r, glm::vec4 border, Color c, bool fillCenter);
void Tiled(const glm::mat4& m, const render::Sprite& s, const Rect& r, glm::vec2 tile, Color c);
/// Part of a rectangle: method 0 horizontal, 1 vertical, 2 radial from `origin`.
void Filled(const glm::mat4& m, const render::Texture* texture, glm::vec4 uv, const Rect& r, Color c, int method,
            int origin, float amount, bool clockwise);

struct TextLook {
    Color tint;     ///< multiplies the glyphs that no tag colours
    Color tagTint;  ///< multiplies the glyphs that a tag colours (the label's own colour does not)
    Color outline{0, 0, 0, 1};
    float outlineWidth = 0;  ///< units
    Color shadow{0, 0, 0, 0.5f};
    glm::vec2 shadowOffset{0};  ///< units; zero draws no shadow
};
/// Glyphs of a layout whose box has its bottom left at `origin` (local units).
void Text(const glm::mat4& m, render::Font& font, const TextLayout& layout, glm::vec2 origin, const TextLook& look);

}  // namespace paint
}  // namespace engine::widgets
