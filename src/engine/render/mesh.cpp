#include "engine/render/mesh.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/render/gl.h"
#include "engine/render/shaders.h"

namespace engine::render {

void Bounds::Encapsulate(glm::vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
}
void Bounds::Encapsulate(const Bounds& b) {
    if (b.Empty()) return;
    Encapsulate(b.min);
    Encapsulate(b.max);
}
Bounds Bounds::Transformed(const glm::mat4& m) const {
    if (Empty()) return *this;
    // Arvo's method: the extent of each axis from the absolute matrix.
    const glm::vec3 c = Center(), e = Size() * 0.5f;
    const glm::vec3 wc = glm::vec3(m * glm::vec4(c, 1));
    glm::vec3 we(0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) we[i] += std::abs(m[j][i]) * e[j];
    return {wc - we, wc + we};
}

Mesh::Mesh() = default;
Mesh::~Mesh() {
    if (generation_ == gl::Generation() && vao_) {
        GLuint a = vao_, b[2] = {vbo_, ibo_};
        glDeleteVertexArrays(1, &a);
        glDeleteBuffers(2, b);
    }
}

SubMesh Mesh::GetSubMesh(int i) const {
    if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    return subMeshes.at(static_cast<size_t>(i));
}

void Mesh::RecalculateBounds() {
    bounds = {};
    for (auto& p : positions) bounds.Encapsulate(p);
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        // Clockwise from the front in a left-handed space: this cross product points out of the front.
        const glm::vec3 n = glm::cross(b - a, c - a);
        for (int k = 0; k < 3; ++k) normals[indices[i + static_cast<size_t>(k)]] += n;
    }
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
    for (auto& f : faces) {
        const auto base = static_cast<uint32_t>(m->positions.size());
        const glm::vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};  // clockwise from the front
        for (auto c : corners) {
            m->positions.push_back((f[0] + f[1] * c.x + f[2] * c.y) * h);
            m->normals.push_back(f[0]);
            m->uvs.push_back(c * 0.5f + 0.5f);
            m->colors.push_back(color.Vec());
        }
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
struct PackedVertex {
    glm::vec3 position, normal;
    glm::vec4 color;
    glm::vec2 uv;
    glm::vec4 joints, weights;
};
}  // namespace

void Mesh::Bind() {
    if (generation_ != gl::Generation()) {
        GLuint a = 0, b[2] = {0, 0};
        glGenVertexArrays(1, &a);
        glGenBuffers(2, b);
        vao_ = a;
        vbo_ = b[0];
        ibo_ = b[1];
        generation_ = gl::Generation();
        dirty_ = true;
        glBindVertexArray(a);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        const GLsizei stride = sizeof(PackedVertex);
        auto attrib = [&](int loc, int n, size_t offset) {
            glEnableVertexAttribArray(static_cast<GLuint>(loc));
            glVertexAttribPointer(static_cast<GLuint>(loc), n, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offset));
        };
        attrib(gl::kPosition, 3, offsetof(PackedVertex, position));
        attrib(gl::kNormal, 3, offsetof(PackedVertex, normal));
        attrib(gl::kColor, 4, offsetof(PackedVertex, color));
        attrib(gl::kUv, 2, offsetof(PackedVertex, uv));
        attrib(gl::kJoints, 4, offsetof(PackedVertex, joints));
        attrib(gl::kWeights, 4, offsetof(PackedVertex, weights));
    } else {
        glBindVertexArray(vao_);
    }
    if (!dirty_) return;
    std::vector<PackedVertex> packed(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        PackedVertex& v = packed[i];
        v.position = positions[i];
        v.normal = i < normals.size() ? normals[i] : glm::vec3(0, 1, 0);
        v.color = i < colors.size() ? colors[i] : glm::vec4(1);
        v.uv = i < uvs.size() ? uvs[i] : glm::vec2(0);
        v.joints = i < joints.size() ? joints[i] : glm::vec4(0);
        v.weights = i < weights.size() ? weights[i] : glm::vec4(1, 0, 0, 0);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    dirty_ = false;
}

}  // namespace engine::render
