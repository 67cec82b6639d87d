#pragma once
// What draws on an object: the shared part of mesh, skinned mesh, sprite and text renderers. Drawing
// follows the component's enabled state; the drawing system finds every enabled renderer here.
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

namespace engine::render {

/// One draw: a run of a mesh with a material, at a placement (or with bones, already in the world).
struct DrawItem {
    Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    glm::mat4 model{1};
    const std::vector<glm::mat4>* bones = nullptr;
};

class Camera;

class Renderer : public engine::Component {
public:
    ~Renderer() override;
    std::vector<std::shared_ptr<Material>> materials;
    /// A soft round shadow on whatever stands below, to judge a landing by.
    bool castShadow = false;

    static void Describe(engine::Type<Renderer>& t);

    /// This renderer's own copy of a material, made at the first call; changing it changes no other.
    Material& GetMaterial(int index = 0);
    /// The material as shared with others (a material asset, or a model's).
    std::shared_ptr<Material> SharedMaterial(int index = 0) const;
    void SetSharedMaterial(std::shared_ptr<Material> m, int index = 0);
    /// Sets the value on every material of this renderer, each made its own first.
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);

    virtual Bounds WorldBounds() = 0;
    /// Adds what this renderer draws for that camera.
    virtual void Collect(std::vector<DrawItem>& out, const Camera& camera) = 0;
    /// Skinned and generated geometry is not merged with the static scenery.
    virtual bool Mergeable() const { return false; }

    static const std::vector<Renderer*>& All();
    /// Grows when a renderer starts or stops drawing, or a static one changes.
    static uint64_t ListVersion();
    /// True once GetMaterial made a copy: such a renderer is not merged with others.
    bool OwnsMaterials() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    const Material* MaterialFor(int subMesh) const;

private:
    void Unlist();
    std::vector<bool> own_;
    bool listed_ = false;
};

/// Fixed geometry: a mesh asset ("models/rock.glb", its first mesh), or "Cube" / "Quad".
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    static void Describe(engine::Type<MeshRenderer>& t);
    Bounds WorldBounds() override;
    void Collect(std::vector<DrawItem>& out, const Camera& camera) override;
    bool Mergeable() const override { return true; }
};

/// A mesh bent by bones: each vertex follows up to four bone objects by its weights.
class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<engine::Ref<engine::Object>> bones;
    /// Bone space from the mesh's space, one a bone.
    std::vector<glm::mat4> inverseBind;

    static void Describe(engine::Type<SkinnedMeshRenderer>& t);
    Bounds WorldBounds() override;
    void Collect(std::vector<DrawItem>& out, const Camera& camera) override;
    /// World-space matrices of the bones as drawn: bone placement times inverse bind.
    const std::vector<glm::mat4>& BoneMatrices();
    /// The vertices where the bones put them now, in the world (computed on the CPU; tests and picking).
    std::vector<glm::vec3> SkinnedPositions();

private:
    std::vector<glm::mat4> matrices_;
};

}  // namespace engine::render
