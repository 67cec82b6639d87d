#pragma once

namespace engine {

class Engine;

void RegisterPhysicsTypes();
/// Adds the physics system; install it before the renderer so bodies are placed before drawing.
void InstallPhysics(Engine& engine);

}  // namespace engine
