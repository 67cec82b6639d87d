#include "engine/render/register.h"

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/scene/type.h"

namespace engine::render {
std::shared_ptr<Sprite> LoadSprite(const std::string& pngPath);
}

namespace engine {

void RegisterRenderTypes() {
    Assets::SetLoader<render::Texture>([](const std::string& p) { return render::Texture::LoadPng(p); });
    Assets::SetLoader<render::Sprite>([](const std::string& p) { return render::LoadSprite(p); });
}

void InstallRender(Engine& engine, render::Window* window) {}

}  // namespace engine
