#pragma once

namespace engine {

class Engine;

/// Registers Animator, Animation, their enumerations and the loaders of clips and controllers.
void RegisterAnimationTypes();
/// Adds the animation system to the engine.
void InstallAnimation(Engine& engine);

}  // namespace engine
