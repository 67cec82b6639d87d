#pragma once
// Triangle meshes in the engine's left-handed space: triangles run clockwise seen from their front.
// The arrays are the mesh; the GPU copy follows them after MarkChanged.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine::render {

/// An axis-aligned box; empty while min > max.
struct Bounds {
    glm::vec3 min{1e30f}, max{-1e30f};

    bool Empty() const { return min.x > max.x; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    void Encapsulate(glm::vec3 p);
    void Encapsulate(const Bounds& b);
    /// The box around this one's eight corners moved by `m`.
    Bounds Transformed(const glm::mat4& m) const;
};

struct SubMesh {
    uint32_t first = 0, count = 0;  ///< a run of the index list
};

class Mesh {
public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec4> colors;  ///< straight RGBA in 0..1; empty reads as white
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> joints, weights;  ///< four bones a vertex, as bone numbers and weights
    std::vector<uint32_t> indices;
    /// One material each; empty means a single one over every index.
    std::vector<SubMesh> subMeshes;
    Bounds bounds;
    /// False for a mesh that is only drawn: its arrays are let go once uploaded, and it is made again
    /// from its sources (with a new GL context too) rather than changed.
    bool keepArrays = true;

    int SubMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh GetSubMesh(int i) const;
    size_t TriangleCount() const { return indices.size() / 3; }
    bool IsSkinned() const { return !weights.empty() && !joints.empty(); }

    void RecalculateBounds();
    /// Smooth normals from the triangles, for meshes made in code.
    void RecalculateNormals();
    /// Call after changing the arrays.
    void MarkChanged() { dirty_ = true; }

    /// A box centred on the origin.
    static std::shared_ptr<Mesh> Box(glm::vec3 size = glm::vec3(1), Color color = Color::White());
    /// A square in the xy plane facing -z (towards a camera that looks along +z).
    static std::shared_ptr<Mesh> Quad(glm::vec2 size = glm::vec2(1), Color color = Color::White());

    /// Uploads when changed and binds the vertex array. Drawing only.
    void Bind();

private:
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    uint32_t generation_ = 0;
    bool dirty_ = true;
};

}  // namespace engine::render
