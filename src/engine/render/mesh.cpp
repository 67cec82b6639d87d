/*
 * Builds triangle meshes, computes their bounds and normals, and copies them to the GPU when they
 * are bound. Bind compares the GL generation and the dirty flag: a new context brings new buffers,
 * and either a new context or a change brings a new upload. The upload packs the separate arrays
 * into one interleaved buffer, in a static or a skinned layout. With keepArrays off, the arrays
 * are freed after that upload.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/geometric.hpp>

#include "engine/render/gl.h"
#include "engine/render/shaders.h"

namespace engine::render {

// Works from the empty state too: min starts at 1e30 and max at -1e30, so the first point becomes
// both.
void Bounds::Encapsulate(glm::vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
}
void Bounds::Encapsulate(const Bounds& b) {
    // An empty box holds 1e30 and -1e30 as its corners; adding those would blow this one up to
    // that size.
    if (b.Empty()) return;
    Encapsulate(b.min);
    Encapsulate(b.max);
}
Bounds Bounds::Transformed(const glm::mat4& m) const {
    if (Empty()) return *this;
    // Arvo's method: the extent of each axis from the absolute matrix.
    const glm::vec3 c = Center(), e = Size() * 0.5f;
    const glm::vec3 wc = glm::vec3(m * glm::vec4(c, 1));
    // m[j][i] is column j, row i. A quarter turn about z takes half extents (1, 2, 3) to (2, 1,
    // 3); an eighth turn takes (1, 1, 0) to about (1.41, 1.41, 0), so the result encloses the
    // turned box but can be larger than the shape inside it. Translation enters through the centre
    // alone.
    glm::vec3 we(0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) we[i] += std::abs(m[j][i]) * e[j];
    return {wc - we, wc + we};
}

Mesh::Mesh() = default;
Mesh::~Mesh() {
    // Buffers of an earlier context are left alone, as their ids may since have been given to
    // other objects.
    if (generation_ == gl::Generation() && vao_) {
        GLuint a = vao_, b[2] = {vbo_, ibo_};
        glDeleteVertexArrays(1, &a);
        glDeleteBuffers(2, b);
    }
}

SubMesh Mesh::GetSubMesh(int i) const {
    // Without submeshes any i gives the whole index list; otherwise at() throws for an i out of
    // range.
    if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    return subMeshes.at(static_cast<size_t>(i));
}

void Mesh::RecalculateBounds() {
    bounds = {};
    for (auto& p : positions) bounds.Encapsulate(p);
}

// Each triangle adds its normal to its three vertices. The sum is not normalised until the end, so
// larger triangles weigh more: legs of 2 and 3 at a right angle give a length of 6, twice the
// area. Indices must lie below positions.size(), and one or two left over at the end are ignored.
void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        // Clockwise from the front in a left-handed space: this cross product points out of the front.
        const glm::vec3 n = glm::cross(b - a, c - a);
        for (int k = 0; k < 3; ++k) normals[indices[i + static_cast<size_t>(k)]] += n;
    }
    // A vertex that no triangle uses, or whose normals cancel out, gets up, since normalising a
    // zero vector would give NaN.
    for (auto& n : normals) n = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0, 1, 0);
    dirty_ = true;
}

std::shared_ptr<Mesh> Mesh::Box(glm::vec3 size, Color color) {
    auto m = std::make_shared<Mesh>();
    m->name = "Box";
    const glm::vec3 h = size * 0.5f;
    // Each face: its normal and two axes (right, up) as seen from outside, so corners run clockwise.
    const glm::vec3 faces[6][3] = {{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
                                   {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                   {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}};
    // Faces share no vertices, because each corner needs a different normal per face: 24 vertices
    // and 36 indices in all.
    for (auto& f : faces) {
        const auto base = static_cast<uint32_t>(m->positions.size());
        const glm::vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};  // clockwise from the front
        for (auto c : corners) {
            // The sum is a corner of a cube from -1 to 1, which h scales. For size (2, 4, 6),
            // corner (-1, 1) of the first face is (-1, 1, -1) and lands at (-1, 2, -3), with uv
            // (0, 1).
            m->positions.push_back((f[0] + f[1] * c.x + f[2] * c.y) * h);
            m->normals.push_back(f[0]);
            m->uvs.push_back(c * 0.5f + 0.5f);
            m->colors.push_back(color.Vec());
        }
        // Two triangles along the diagonal from corner 0 to corner 2; the second face, with base
        // 4, gets 4, 5, 6 and 4, 6, 7.
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m->indices.push_back(base + i);
    }
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Mesh::Quad(glm::vec2 size, Color color) {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    const glm::vec2 h = size * 0.5f;
    m->positions = {{-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}};
    m->normals.assign(4, glm::vec3(0, 0, -1));
    m->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m->colors.assign(4, color.Vec());
    m->indices = {0, 1, 2, 0, 2, 3};
    m->RecalculateBounds();
    return m;
}

namespace {
// On the GPU a vertex keeps its colour in four bytes, and only a skinned one carries bones: a static
// vertex is 36 bytes where the arrays hold 80.
struct StaticVertex {
    glm::vec3 position, normal;
    uint8_t color[4];
    glm::vec2 uv;
};
// 36 bytes of base, 4 of bone numbers and 16 of weights make 56. The attributes take their places
// from offsetof, so members can move without changes there.
struct SkinnedVertex {
    StaticVertex base;
    uint8_t joints[4];
    glm::vec4 weights;
};

// Clamps first, so that 1.2 becomes 255 instead of wrapping round; 0.5 becomes 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Only positions must reach i; a shorter normal, colour or uv array is filled up with up, white
// and zero.
void Pack(const Mesh& m, size_t i, StaticVertex& v) {
    v.position = m.positions[i];
    v.normal = i < m.normals.size() ? m.normals[i] : glm::vec3(0, 1, 0);
    const glm::vec4 c = i < m.colors.size() ? m.colors[i] : glm::vec4(1);
    for (int k = 0; k < 4; ++k) v.color[k] = Byte(c[k]);
    v.uv = i < m.uvs.size() ? m.uvs[i] : glm::vec2(0);
}

template <typename V>
void Attrib(int loc, int n, GLenum type, bool normalized, size_t offset) {
    glEnableVertexAttribArray(static_cast<GLuint>(loc));
    // The call records the buffer now bound to GL_ARRAY_BUFFER, and the pointer argument is a byte
    // offset into it, so the vertex buffer has to be bound before.
    glVertexAttribPointer(static_cast<GLuint>(loc), n, type, normalized ? GL_TRUE : GL_FALSE, sizeof(V),
                          reinterpret_cast<void*>(offset));
}

template <typename V>
void StaticAttribs(size_t base) {
    Attrib<V>(gl::kPosition, 3, GL_FLOAT, false, base + offsetof(StaticVertex, position));
    Attrib<V>(gl::kNormal, 3, GL_FLOAT, false, base + offsetof(StaticVertex, normal));
    Attrib<V>(gl::kColor, 4, GL_UNSIGNED_BYTE, true, base + offsetof(StaticVertex, color));
    Attrib<V>(gl::kUv, 2, GL_FLOAT, false, base + offsetof(StaticVertex, uv));
}
}  // namespace

void Mesh::Bind() {
    // generation_ starts at 0, so the first Bind comes through here as well. The old ids are
    // dropped without deletion, and dirty_ forces an upload into the new buffers.
    if (generation_ != gl::Generation()) {
        GLuint a = 0, b[2] = {0, 0};
        glGenVertexArrays(1, &a);
        glGenBuffers(2, b);
        vao_ = a;
        vbo_ = b[0];
        ibo_ = b[1];
        generation_ = gl::Generation();
        dirty_ = true;
    }
    // Bound before anything else, since the attributes and the index buffer set below are recorded
    // in it. An unchanged mesh needs nothing more than this.
    glBindVertexArray(vao_);
    if (!dirty_) return;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    if (IsSkinned()) {
        std::vector<SkinnedVertex> packed(positions.size());
        for (size_t i = 0; i < positions.size(); ++i) {
            SkinnedVertex& v = packed[i];
            Pack(*this, i, v.base);
            const glm::vec4 j = i < joints.size() ? joints[i] : glm::vec4(0);
            // Bone numbers travel as one byte, unnormalised, so 3 reaches the shader as 3.0 and
            // anything above 255 ends up as 255.
            for (int k = 0; k < 4; ++k) v.joints[k] = static_cast<uint8_t>(std::clamp(j[k], 0.0f, 255.0f));
            v.weights = i < weights.size() ? weights[i] : glm::vec4(1, 0, 0, 0);
        }
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(SkinnedVertex)), packed.data(),
                     GL_STATIC_DRAW);
        StaticAttribs<SkinnedVertex>(offsetof(SkinnedVertex, base));
        Attrib<SkinnedVertex>(gl::kJoints, 4, GL_UNSIGNED_BYTE, false, offsetof(SkinnedVertex, joints));
        Attrib<SkinnedVertex>(gl::kWeights, 4, GL_FLOAT, false, offsetof(SkinnedVertex, weights));
    } else {
        std::vector<StaticVertex> packed(positions.size());
        for (size_t i = 0; i < positions.size(); ++i) Pack(*this, i, packed[i]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(StaticVertex)), packed.data(),
                     GL_STATIC_DRAW);
        StaticAttribs<StaticVertex>(0);
        // No bones: a skinned program drawing it reads the first bone at full weight.
        glDisableVertexAttribArray(gl::kJoints);
        glDisableVertexAttribArray(gl::kWeights);
        // Disabled arrays make the shader read these constants, which belong to the context and
        // not to the vertex array.
        glVertexAttrib4f(gl::kJoints, 0, 0, 0, 0);
        glVertexAttrib4f(gl::kWeights, 1, 0, 0, 0);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    dirty_ = false;
    if (!keepArrays) {
        // Drawn only: the GPU copy is the mesh now. The index count stays for drawing.
        if (subMeshes.empty()) subMeshes.push_back({0, static_cast<uint32_t>(indices.size())});
        // Swapping with a temporary gives the memory back, which clear() would not. From here on
        // TriangleCount() is 0 and IsSkinned() false, while bounds and subMeshes stay.
        std::vector<glm::vec3>().swap(positions);
        std::vector<glm::vec3>().swap(normals);
        std::vector<glm::vec4>().swap(colors);
        std::vector<glm::vec2>().swap(uvs);
        std::vector<glm::vec4>().swap(joints);
        std::vector<glm::vec4>().swap(weights);
        std::vector<uint32_t>().swap(indices);
    }
}

}  // namespace engine::render
