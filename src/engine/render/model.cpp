/*
 * Turns a loaded model asset into a tree of objects under the model's own object, with renderers
 * on the nodes that have a mesh. Build makes the node objects first and records them by asset
 * index, then uses that table to place renderers and resolve bones.
 */
#include "engine/render/model.h"

#include <functional>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/shaders.h"
#include "engine/scene/codec.h"
#include "engine/scene/object.h"

namespace engine::render {

void Model::Describe(engine::Type<Model>& t) {
    t.Field("model", &Model::model);
    t.Field("material", &Model::material);
    t.Field("castShadow", &Model::castShadow);
    // Early, so that whatever animates or dresses the model finds its node objects when it is created.
    t.Order(-1000);
}

void Model::OnCreate() { Build(); }

void Model::Build() {
    // Runs once; a call without a model leaves built_ unset, so a later call can still build.
    if (built_ || !model) return;
    built_ = true;
    const ModelAsset& a = *model;
    nodes_.assign(a.nodes.size(), nullptr);
    std::function<void(int, Object&)> make = [&](int index, Object& parent) {
        const ModelNode& n = a.nodes[static_cast<size_t>(index)];
        Object* o = nullptr;
        // A child that already bears the node's name is reused, the last one if there are several,
        // and keeps its layer and static flag; its local transform is overwritten.
        for (Object* c : parent.Children())
            if (c->Name() == n.name) o = c;
        if (!o) {
            o = &Object::Create(n.name, &parent);
            o->SetLayer(parent.Layer());
            o->SetStatic(parent.IsStatic());
        }
        o->transform().SetLocalPosition(n.position);
        o->transform().SetLocalRotation(n.rotation);
        o->transform().SetLocalScale(n.scale);
        nodes_[static_cast<size_t>(index)] = o;
        for (int c : n.children) make(c, *o);
    };
    for (int r : a.roots) make(r, object());

    // Renderers once every bone object exists.
    for (size_t i = 0; i < a.nodes.size(); ++i) {
        const ModelNode& n = a.nodes[i];
        // Nodes that no root leads to have no object and are passed over.
        if (n.mesh < 0 || !nodes_[i]) continue;
        const ModelMesh& mm = a.meshes.at(static_cast<size_t>(n.mesh));
        Renderer* r = nullptr;
        // A skin on a mesh without joints and weights is ignored, and the mesh gets a plain
        // renderer.
        if (n.skin >= 0 && mm.mesh->IsSkinned()) {
            auto& s = nodes_[i]->Add<SkinnedMeshRenderer>();
            const ModelSkin& skin = a.skins.at(static_cast<size_t>(n.skin));
            if (skin.joints.size() > static_cast<size_t>(gl::kMaxBones))
                Warn("{}: skin of '{}' has {} bones; only the first {} bend the mesh", a.path, n.name,
                     skin.joints.size(), gl::kMaxBones);
            s.mesh = mm.mesh;
            // Keeps the order of skin.joints, and every bone is added, even past the limit warned
            // about above.
            for (int j : skin.joints) s.bones.emplace_back(nodes_.at(static_cast<size_t>(j)));
            s.inverseBind = skin.inverseBind;
            r = &s;
        } else {
            auto& m = nodes_[i]->Add<MeshRenderer>();
            m.mesh = mm.mesh;
            r = &m;
        }
        // A material set on the model replaces the mesh's whole list with that single entry.
        r->materials = material ? std::vector<std::shared_ptr<Material>>{material} : mm.materials;
        r->castShadow = castShadow;
    }
}

}  // namespace engine::render
