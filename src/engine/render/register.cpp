/*
 * Makes the render module known to the rest of the engine. RegisterRenderTypes gives enums,
 * records and components their names and sets the function that loads each asset type from a path,
 * while InstallRender adds the system that draws.
 */
#include "engine/render/register.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/render/model_asset.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/type.h"

namespace engine::render {
std::shared_ptr<Sprite> LoadSprite(const std::string& pngPath);
}

namespace engine {

void RegisterRenderTypes() {
    using namespace render;
    auto& reg = TypeRegistry::Get();
    // The numbers stand for the enumerators' values, so a change to an enum's order must be
    // repeated in its table.
    reg.Enum<Projection>("Projection", {{"Perspective", 0}, {"Orthographic", 1}});
    reg.Enum<ClearMode>("ClearMode", {{"Color", 0}, {"Sky", 1}, {"Depth", 2}, {"Nothing", 3}});
    reg.Enum<FogMode>("FogMode", {{"Linear", 0}, {"Exponential", 1}, {"ExponentialSquared", 2}});
    reg.Enum<BlendMode>("BlendMode", {{"Alpha", 0}, {"Additive", 1}});
    reg.Record<Material>("Material");
    reg.Component<MeshRenderer>("MeshRenderer");
    reg.Component<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    reg.Component<Model>("Model");
    reg.Component<Camera>("Camera");
    reg.Component<Light>("Light");
    reg.Component<RenderSettings>("RenderSettings");
    reg.Component<SpriteRenderer>("SpriteRenderer");
    RegisterTextEnums();
    reg.Component<TextMesh>("TextMesh");
    // The enums and the record that ParticleSystem's fields use are registered ahead of it.
    reg.Enum<EmitShape>("EmitShape", {{"Cone", 0}, {"Sphere", 1}, {"Box", 2}, {"Edge", 3}});
    reg.Enum<SimulationSpace>("SimulationSpace", {{"Local", 0}, {"World", 1}});
    reg.Record<Burst>("Burst");
    reg.Component<ParticleSystem>("ParticleSystem");

    Assets::SetLoader<Texture>([](const std::string& p) { return Texture::LoadPng(p); });
    Assets::SetLoader<Sprite>([](const std::string& p) { return LoadSprite(p); });
    Assets::SetLoader<Material>([](const std::string& p) { return Material::Load(p); });
    Assets::SetLoader<ModelAsset>([](const std::string& p) { return ModelAsset::LoadGlb(p); });
    // Loads the whole model but hands out only its first mesh, without materials, nodes or skins.
    // The shared pointer keeps that mesh alive once the rest is released. A file with no meshes
    // throws, as there is no first one to return.
    Assets::SetLoader<Mesh>([](const std::string& p) {
        auto model = ModelAsset::LoadGlb(p);
        if (model->meshes.empty()) throw std::runtime_error("the model holds no mesh");
        return model->meshes.front().mesh;
    });
}

// The window is passed on to the RenderSystem as a plain pointer; no ownership is taken here.
void InstallRender(Engine& engine, render::Window* window) { engine.AddSystem<render::RenderSystem>(window); }

}  // namespace engine
