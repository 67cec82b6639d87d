#pragma once
// The physics part of the frame: a fixed step of 1/60 s, contacts reported after each step, and bodies
// drawn between steps.
#include <memory>

#include "engine/engine.h"

namespace engine {

namespace physics_detail {
class PhysicsWorld;
}

class PhysicsSystem : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    void PhysicsStep(float step) override;
    /// Puts interpolated poses on moving bodies for the picture...
    void Draw(bool toScreen) override;
    /// ...and the real ones back, so game code never sees the drawn ones.
    void EndFrame() override;
    void Shutdown() override;

private:
    std::unique_ptr<physics_detail::PhysicsWorld> world_;
};

}  // namespace engine
