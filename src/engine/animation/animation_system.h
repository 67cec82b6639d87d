#pragma once
#include "engine/engine.h"

namespace engine {

/// Advances every enabled Animator and Animation in the animation phase of the frame.
class AnimationSystem : public System {
public:
    void Animate(float dt) override;
};

}  // namespace engine
