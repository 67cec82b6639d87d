/*
 * Makes the physics component types known to the type registry by name and adds the physics system
 * to an engine.
 */
#include "engine/physics/register.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/position_constraint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/type.h"

namespace engine {

void RegisterPhysicsTypes() {
    auto& reg = TypeRegistry::Get();
    // Named for messages about references to any collider ("object X has no Collider component").
    InfoOf<Collider>().name = "Collider";
    reg.Component<RigidBody>("RigidBody");
    reg.Component<BoxCollider>("BoxCollider");
    reg.Component<SphereCollider>("SphereCollider");
    reg.Component<CapsuleCollider>("CapsuleCollider");
    reg.Component<PositionConstraint>("PositionConstraint");
    // Registered as a record because it is a plain struct held in PositionConstraint's list, not a
    // component of its own.
    reg.Record<ConstraintSource>("ConstraintSource");
}

void InstallPhysics(Engine& engine) {
    // The test makes repeated calls harmless: an engine that has the system keeps it.
    if (!engine.GetSystem<PhysicsSystem>()) engine.AddSystem<PhysicsSystem>();
}

}  // namespace engine
