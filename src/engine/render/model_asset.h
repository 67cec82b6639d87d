#pragma once
// A model file (.glb): its node tree, meshes with their materials, and skins, already converted to
// the engine's left-handed space. The Model component builds objects from it.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

class Mesh;
class Material;

struct ModelNode {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    int mesh = -1, skin = -1;
};

struct ModelMesh {
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;  ///< one a sub-mesh
};

struct ModelSkin {
    std::vector<int> joints;  ///< node numbers
    std::vector<glm::mat4> inverseBind;
};

struct ModelAsset {
    std::string path;
    std::vector<ModelNode> nodes;
    std::vector<int> roots;
    std::vector<ModelMesh> meshes;
    std::vector<ModelSkin> skins;

    /// Reads a binary glTF file. Throws std::runtime_error with what is wrong.
    static std::shared_ptr<ModelAsset> LoadGlb(const std::string& fullPath);
};

}  // namespace engine::render
