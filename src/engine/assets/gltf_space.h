#pragma once
// glTF is right-handed (+y up, +z the asset's front, +x its left); the engine is left-handed (+x right).
// Mirroring x turns one into the other. Meshes, skins and clips all convert through these.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine::gltf {

inline glm::vec3 Position(glm::vec3 p) { return {-p.x, p.y, p.z}; }
inline glm::vec3 Direction(glm::vec3 d) { return {-d.x, d.y, d.z}; }
/// glm::quat is (w, x, y, z); a mirror in x negates the y and z parts.
inline glm::quat Rotation(glm::quat q) { return glm::quat(q.w, q.x, -q.y, -q.z); }
inline glm::vec3 Scale(glm::vec3 s) { return s; }
/// M' = S M S with S = diag(-1, 1, 1, 1).
inline glm::mat4 Matrix(glm::mat4 m) {
    const glm::mat4 s(glm::vec4(-1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1));
    return s * m * s;
}
/// Mirroring flips the winding of triangles: swap two indices of each.

}  // namespace engine::gltf
