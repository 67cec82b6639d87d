#pragma once
namespace engine {
class Engine;
namespace render {
class Window;
}

/// Components, enumerations and asset loaders of drawing: textures, sprites, models, materials.
void RegisterRenderTypes();
/// Adds the drawing system, which draws every frame to `window` (null: only into render textures).
void InstallRender(Engine& engine, render::Window* window);
}  // namespace engine
