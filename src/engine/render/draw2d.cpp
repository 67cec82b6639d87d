/*
 * Collects 2D triangles in one shared batch and sends them to OpenGL when the texture or the clip
 * changes, the 16-bit index range would run out, or the pass ends. A pass runs from Begin through
 * Quad, Triangles and the clip calls to End. Quad goes through Triangles, and drawing happens in
 * Flush, which uses the texture, clip and target size in force at that moment.
 */
#include "engine/render/draw2d.h"

#include <algorithm>
#include <cmath>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/texture.h"

namespace engine::render {
namespace {
struct Batch {
    std::vector<Vertex2D> vertices;
    std::vector<uint16_t> indices;
    GLuint texture = 0;
    // A stack whose top is already intersected with those below, so Flush needs to look at the
    // last entry alone.
    std::vector<glm::ivec4> clips;  // x, y, w, h
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint32_t generation = 0;
};
Batch& B() {
    static Batch b;
    return b;
}
// White leaves the vertex colour unchanged when multiplied, so plain and textured quads can share
// one shader.
GLuint TextureId(const Texture* t) { return t ? t->Id() : gl::WhiteTexture(); }
}  // namespace

Draw2D& Draw2D::Get() {
    static Draw2D d;
    return d;
}

void Draw2D::Begin(int width, int height) {
    Batch& b = B();
    width_ = width;
    height_ = height;
    drawCalls_ = 0;
    // Whatever an earlier pass left unsent is dropped here, not drawn.
    b.vertices.clear();
    b.indices.clear();
    b.clips.clear();
    // GL names belong to the context that made them. A changed generation means a new context, so
    // the buffers and the vertex layout are built again.
    if (b.generation != gl::Generation()) {
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glGenBuffers(1, &b.ibo);
        glBindVertexArray(b.vao);
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
        // The vertex array records this binding, so Flush gets the index buffer back just by
        // binding the array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                              reinterpret_cast<void*>(offsetof(Vertex2D, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                              reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                              reinterpret_cast<void*>(offsetof(Vertex2D, color)));
        glBindVertexArray(0);
        b.generation = gl::Generation();
    }
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
}

void Draw2D::Quad(const Texture* texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color color) {
    const glm::vec4 c = color.Vec();
    const Vertex2D v[4] = {{min, uvMin, c},
                           {{max.x, min.y}, {uvMax.x, uvMin.y}, c},
                           {max, uvMax, c},
                           {{min.x, max.y}, {uvMin.x, uvMax.y}, c}};
    const uint16_t i[6] = {0, 1, 2, 0, 2, 3};
    Triangles(texture, v, i);
}

void Draw2D::Triangles(const Texture* texture, std::span<const Vertex2D> vertices, std::span<const uint16_t> indices) {
    Batch& b = B();
    const GLuint id = TextureId(texture);
    // Must come before the batch's texture changes, since the waiting triangles still need the old
    // one. It also keeps the shifted indices within 16 bits.
    if (id != b.texture || b.vertices.size() + vertices.size() > 65535) Flush();
    b.texture = id;
    // Taken after the possible flush, which resets it to 0. With 8 vertices waiting, a quad's
    // indices 0, 1, 2, 0, 2, 3 become 8, 9, 10, 8, 10, 11.
    const auto base = static_cast<uint16_t>(b.vertices.size());
    b.vertices.insert(b.vertices.end(), vertices.begin(), vertices.end());
    for (uint16_t i : indices) b.indices.push_back(static_cast<uint16_t>(base + i));
}

void Draw2D::PushClip(glm::vec2 min, glm::vec2 max) {
    // Triangles already batched belong to the previous clip, so they are drawn before it changes.
    Flush();
    Batch& b = B();
    // Rounds outwards so partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to 21, a
    // width of 11.
    glm::ivec4 r(static_cast<int>(std::floor(min.x)), static_cast<int>(std::floor(min.y)), 0, 0);
    glm::ivec2 hi(static_cast<int>(std::ceil(max.x)), static_cast<int>(std::ceil(max.y)));
    if (!b.clips.empty()) {
        const glm::ivec4 p = b.clips.back();
        r.x = std::max(r.x, p.x);
        r.y = std::max(r.y, p.y);
        hi.x = std::min(hi.x, p.x + p.z);
        hi.y = std::min(hi.y, p.y + p.w);
    }
    // Rectangles that do not meet would give a negative size, which glScissor rejects; zero hides
    // everything instead.
    r.z = std::max(0, hi.x - r.x);
    r.w = std::max(0, hi.y - r.y);
    b.clips.push_back(r);
}

void Draw2D::PopClip() {
    Flush();
    Batch& b = B();
    if (!b.clips.empty()) b.clips.pop_back();
}

void Draw2D::Flush() {
    Batch& b = B();
    // After a context change the vertex array is no longer valid, so the batch is discarded until
    // Begin has built new buffers.
    if (b.indices.empty() || b.generation != gl::Generation()) {
        b.vertices.clear();
        b.indices.clear();
        return;
    }
    gl::Program& p = gl::GetProgram("2d");
    p.Use();
    glUniform2f(p.Uniform("uTarget"), static_cast<float>(width_), static_cast<float>(height_));
    glUniform1i(p.Uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, b.texture);
    // These states are set on every flush and not restored, so other drawing code has to set its
    // own.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Straight alpha for colour; the target's alpha accumulates coverage.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (!b.clips.empty()) {
        const glm::ivec4 r = b.clips.back();
        glEnable(GL_SCISSOR_TEST);
        glScissor(r.x, r.y, r.z, r.w);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindVertexArray(b.vao);
    // Bound explicitly because, unlike the index buffer, this binding is not part of the vertex
    // array's state.
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.vertices.size() * sizeof(Vertex2D)), b.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.indices.size() * sizeof(uint16_t)),
                 b.indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indices.size()), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    ++drawCalls_;
    b.vertices.clear();
    b.indices.clear();
}

void Draw2D::End() {
    // Comes before the clips are cleared, so the last batch is still cut by its own clip.
    Flush();
    B().clips.clear();
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::render
