/*
 * Keeps the global list of enabled renderers and turns each into draw items. Enabling, disabling
 * and material changes raise a shared version number, by which the drawing system knows when its
 * merged scenery is stale. Materials are shared until GetMaterial clones one, and skinned
 * renderers add bone matrices in world space.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/scene/codec.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine::render {
namespace {
std::vector<Renderer*>& List() {
    static std::vector<Renderer*> list;
    return list;
}
// Raised by the methods here that change the list or a material slot. Writing to `materials`
// directly does not raise it.
uint64_t g_version = 0;
const Material& DefaultMaterial() {
    static Material m;
    return m;
}
}  // namespace

Renderer::~Renderer() { Unlist(); }

void Renderer::Describe(engine::Type<Renderer>& t) {
    t.Field("materials", &Renderer::materials);
    t.Custom("material", [](Renderer& r, const YAML::Node& n, LoadContext& ctx) {
        std::shared_ptr<Material> m;
        ReadValue(n, m, ctx);
        r.materials = {m};
    });
    t.Field("castShadow", &Renderer::castShadow);
}

// A reference to the live list: enabling or disabling a renderer while walking it would invalidate
// the iteration.
const std::vector<Renderer*>& Renderer::All() { return List(); }
uint64_t Renderer::ListVersion() { return g_version; }

void Renderer::OnEnable() {
    if (listed_) return;
    List().push_back(this);
    listed_ = true;
    ++g_version;
}
void Renderer::OnDisable() { Unlist(); }
void Renderer::Unlist() {
    if (!listed_) return;
    auto& l = List();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    listed_ = false;
    ++g_version;
}

// Gives this renderer a private copy of the material on first use, so edits do not reach others
// sharing it. Negative indices mean 0, and an index past the end grows the list with empty slots.
Material& Renderer::GetMaterial(int index) {
    const auto i = static_cast<size_t>(std::max(0, index));
    if (materials.size() <= i) materials.resize(i + 1);
    if (own_.size() <= i) own_.resize(i + 1, false);
    if (!own_[i]) {
        materials[i] = materials[i] ? materials[i]->Clone() : std::make_shared<Material>();
        own_[i] = true;
        ++g_version;  // no longer the same as the merged scenery's
    }
    return *materials[i];
}

std::shared_ptr<Material> Renderer::SharedMaterial(int index) const {
    const auto i = static_cast<size_t>(index);
    // A negative index wraps to a huge number and so also returns null.
    return i < materials.size() ? materials[i] : nullptr;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m, int index) {
    const auto i = static_cast<size_t>(std::max(0, index));
    if (materials.size() <= i) materials.resize(i + 1);
    if (own_.size() <= i) own_.resize(i + 1, false);
    materials[i] = std::move(m);
    // The slot is shared again, so the next GetMaterial clones anew and the renderer may return to
    // the merged scenery.
    own_[i] = false;
    ++g_version;
}

void Renderer::SetFloat(std::string_view name, float value) {
    // An empty list counts as one slot, so GetMaterial makes a material to hold the value.
    for (size_t i = 0; i < std::max<size_t>(1, materials.size()); ++i)
        GetMaterial(static_cast<int>(i)).SetFloat(name, value);
}
void Renderer::SetColor(std::string_view name, Color value) {
    for (size_t i = 0; i < std::max<size_t>(1, materials.size()); ++i)
        GetMaterial(static_cast<int>(i)).SetColor(name, value);
}

bool Renderer::OwnsMaterials() const { return std::find(own_.begin(), own_.end(), true) != own_.end(); }

// Never returns null. The last material serves the remaining parts: with two materials, parts 0 to
// 3 use 0, 1, 1, 1. RebuildBatches follows the same rule.
const Material* Renderer::MaterialFor(int subMesh) const {
    if (materials.empty()) return &DefaultMaterial();
    const auto i = std::min(static_cast<size_t>(subMesh), materials.size() - 1);
    return materials[i] ? materials[i].get() : &DefaultMaterial();
}

namespace {
void ReadMesh(std::shared_ptr<Mesh>& out, const YAML::Node& n, LoadContext& ctx) {
    const YAML::Node v = ctx.Resolve(n);
    if (v.IsNull()) {
        out.reset();
        return;
    }
    const std::string path = ScalarText(v, ctx, "a mesh: a model path, Cube or Quad");
    if (path == "Cube")
        out = Mesh::Box();
    else if (path == "Quad")
        out = Mesh::Quad();
    else
        out = std::static_pointer_cast<Mesh>(LoadAssetErased(std::type_index(typeid(Mesh)), path, ctx));
}
}  // namespace

void MeshRenderer::Describe(engine::Type<MeshRenderer>& t) {
    t.Base<Renderer>();
    t.Custom("mesh", [](MeshRenderer& r, const YAML::Node& n, LoadContext& ctx) { ReadMesh(r.mesh, n, ctx); });
}

Bounds MeshRenderer::WorldBounds() {
    if (!mesh) return {};
    return mesh->bounds.Transformed(transform().LocalToWorld());
}

void MeshRenderer::Collect(std::vector<DrawItem>& out, const Camera&) {
    if (!mesh) return;
    const glm::mat4& m = transform().LocalToWorld();
    for (int s = 0; s < mesh->SubMeshCount(); ++s) out.push_back({mesh.get(), s, MaterialFor(s), m, nullptr});
}

void SkinnedMeshRenderer::Describe(engine::Type<SkinnedMeshRenderer>& t) {
    t.Base<Renderer>();
    t.Custom("mesh", [](SkinnedMeshRenderer& r, const YAML::Node& n, LoadContext& ctx) { ReadMesh(r.mesh, n, ctx); });
    t.Field("bones", &SkinnedMeshRenderer::bones);
}

// Recomputes the matrices on each call into a member, so the returned reference stays usable but
// its contents follow the latest call.
const std::vector<glm::mat4>& SkinnedMeshRenderer::BoneMatrices() {
    matrices_.resize(bones.size());
    // A lost bone holds the mesh where this object stands.
    const glm::mat4& self = transform().LocalToWorld();
    for (size_t i = 0; i < bones.size(); ++i) {
        const glm::mat4 ib = i < inverseBind.size() ? inverseBind[i] : glm::mat4(1);
        Object* b = bones[i].Get();
        // The inverse bind takes a vertex from mesh space to the bone's own space, and the bone
        // then places it in the world.
        matrices_[i] = b ? b->transform().LocalToWorld() * ib : self;
    }
    return matrices_;
}

Bounds SkinnedMeshRenderer::WorldBounds() {
    if (!mesh) return {};
    // The bones' reach, widened by the mesh's own size: cheap and always around the drawn shape.
    Bounds b;
    for (auto& m : BoneMatrices()) b.Encapsulate(glm::vec3(m[3]));
    b.Encapsulate(transform().Position());
    // Half the mesh's diagonal, scaled. The divisor is the square root of 3, the length of a scale
    // of (1, 1, 1), so a uniform scale of 2 gives 2; anything below 1 counts as 1.
    const float r =
        glm::length(mesh->bounds.Size()) * 0.5f * std::max(1.0f, glm::length(transform().LossyScale()) / 1.7320508f);
    b.min -= glm::vec3(r);
    b.max += glm::vec3(r);
    return b;
}

void SkinnedMeshRenderer::Collect(std::vector<DrawItem>& out, const Camera&) {
    if (!mesh) return;
    // With nothing to skin by, it is drawn as a rigid mesh. This also means an item with bones has
    // at least one matrix.
    if (!mesh->IsSkinned() || bones.empty()) {
        for (int s = 0; s < mesh->SubMeshCount(); ++s)
            out.push_back({mesh.get(), s, MaterialFor(s), transform().LocalToWorld(), nullptr});
        return;
    }
    const auto& bm = BoneMatrices();
    // The model matrix is identity because the bones already hold the placement.
    for (int s = 0; s < mesh->SubMeshCount(); ++s) out.push_back({mesh.get(), s, MaterialFor(s), glm::mat4(1), &bm});
}

// Does the skinning on the CPU and returns world positions, one per mesh vertex, or none without a
// mesh.
std::vector<glm::vec3> SkinnedMeshRenderer::SkinnedPositions() {
    std::vector<glm::vec3> out;
    if (!mesh) return out;
    const auto& bm = BoneMatrices();
    out.reserve(mesh->positions.size());
    for (size_t i = 0; i < mesh->positions.size(); ++i) {
        const glm::vec4 p(mesh->positions[i], 1);
        if (!mesh->IsSkinned() || bm.empty()) {
            out.push_back(glm::vec3(transform().LocalToWorld() * p));
            continue;
        }
        glm::vec4 acc(0);
        for (int k = 0; k < 4; ++k) {
            const auto j = static_cast<size_t>(mesh->joints[i][k]);
            // Each vertex blends up to four bones by weight. A joint outside the bone list adds
            // nothing, and the other weights are not rescaled.
            if (j < bm.size()) acc += mesh->weights[i][k] * (bm[j] * p);
        }
        out.push_back(glm::vec3(acc));
    }
    return out;
}

}  // namespace engine::render
