#pragma once
// Colliders: the shapes of physics. One without a rigid body on its object or a parent is static, or moved
// by its transform (animation, code); one under a rigid body moves with it. A trigger only reports contacts.
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/type.h"

namespace engine {

class RigidBody;
namespace physics_detail {
struct ColliderState;
class PhysicsWorld;
}  // namespace physics_detail

/// The shape a collider asks for, already scaled by its object; units are world units.
struct ColliderShape {
    enum Kind { Box, Sphere, Capsule } kind = Box;
    glm::vec3 halfExtents{0};  ///< Box
    float radius = 0;          ///< Sphere, Capsule
    float height = 0;          ///< Capsule: full height, caps included
    int axis = 1;              ///< Capsule: 0 x, 1 y, 2 z
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;
    /// In the object's own space (scaled with it).
    glm::vec3 center{0};
    /// Averaged with the other collider's at each contact.
    float friction = 0.6f;
    /// 0 keeps nothing of the impact speed, 1 keeps all of it; averaged like friction.
    float bounciness = 0;

    /// The body this collider moves with (its own object's or the nearest parent's), or null when static.
    RigidBody* AttachedRigidBody() const;
    /// Part of the physics world now: enabled, on an active object, with a physics system running.
    bool InWorld() const { return state_ != nullptr; }

    virtual ColliderShape Shape(glm::vec3 lossyScale) const = 0;

    static void Describe(engine::Type<Collider>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::PhysicsWorld;
    physics_detail::ColliderState* state_ = nullptr;
    uint32_t id_ = 0;
};

class BoxCollider : public Collider {
public:
    glm::vec3 size{1};
    ColliderShape Shape(glm::vec3 lossyScale) const override;
    static void Describe(engine::Type<BoxCollider>& t);
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    ColliderShape Shape(glm::vec3 lossyScale) const override;
    static void Describe(engine::Type<SphereCollider>& t);
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    /// Full height along `direction`, both caps included.
    float height = 2;
    /// The capsule's long axis in its object's space: 0 x, 1 y, 2 z.
    int direction = 1;
    ColliderShape Shape(glm::vec3 lossyScale) const override;
    static void Describe(engine::Type<CapsuleCollider>& t);
};

}  // namespace engine
