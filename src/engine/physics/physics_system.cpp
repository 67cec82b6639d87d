/*
 * Owns the physics world and hands it the frame's calls, after giving it the gravity set so far.
 */
#include "engine/physics/physics_system.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace engine {

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<physics_detail::PhysicsWorld>()) {
    world_->SetGravity(Physics::Gravity());
}

// Defined here because unique_ptr needs the complete PhysicsWorld type to delete it.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::PhysicsStep(float step) { world_->Step(step); }
void PhysicsSystem::Draw(bool) { world_->Draw(); }
void PhysicsSystem::EndFrame() { world_->EndFrame(); }
void PhysicsSystem::Shutdown() {}

}  // namespace engine
