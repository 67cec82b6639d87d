/*
 * Registers colliders with the current physics world as they are switched on and off, and turns
 * their fields into the scaled shape the world builds. Adding a collider sets state_ and removing
 * it clears it, so state_ tells the other methods whether the world knows it. Each Shape depends
 * on nothing but the collider's fields and the given scale, so the world can ask again at every
 * sync and compare.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace engine {

using physics_detail::PhysicsWorld;

Collider::~Collider() {
    // Only when freed without being switched off first; its object is half gone, so nobody is told.
    if (state_)
        if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveCollider(*this, false);
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveCollider(*this);
}

RigidBody* Collider::AttachedRigidBody() const {
    // For a registered collider the world's own record decides; the walk up the parents serves the
    // others.
    if (state_) return state_->body ? state_->body->owner : nullptr;
    for (const Object* o = &object(); o; o = o->Parent())
        if (RigidBody* r = o->Get<RigidBody>(); r && r->IsActiveAndEnabled()) return r;
    return nullptr;
}

void Collider::Describe(engine::Type<Collider>& t) {
    t.Field("isTrigger", &Collider::isTrigger);
    t.Field("center", &Collider::center);
    t.Field("friction", &Collider::friction);
    t.Field("bounciness", &Collider::bounciness);
}

ColliderShape BoxCollider::Shape(glm::vec3 s) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Box;
    // The absolute value keeps mirrored objects valid: size 2 at scale -3 gives a half extent of
    // 3.
    shape.halfExtents = glm::abs(size * s) * 0.5f;
    return shape;
}

void BoxCollider::Describe(engine::Type<BoxCollider>& t) {
    t.Base<Collider>();
    t.Field("size", &BoxCollider::size);
}

ColliderShape SphereCollider::Shape(glm::vec3 s) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Sphere;
    const glm::vec3 a = glm::abs(s);
    // A sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 2, 3) gives
    // 1.5.
    shape.radius = std::abs(radius) * std::max({a.x, a.y, a.z});
    return shape;
}

void SphereCollider::Describe(engine::Type<SphereCollider>& t) {
    t.Base<Collider>();
    t.Field("radius", &SphereCollider::radius);
}

ColliderShape CapsuleCollider::Shape(glm::vec3 s) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Capsule;
    const glm::vec3 a = glm::abs(s);
    // Keeps a[axis] inside the vector for any direction.
    const int axis = std::clamp(direction, 0, 2);
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, a[i]);
    shape.axis = axis;
    shape.radius = std::abs(radius) * across;
    // Never shorter than its two caps: radius 0.5 and height 2 along y at scale (3, 1, 1) give
    // radius 1.5 and height 3, a sphere.
    shape.height = std::max(std::abs(height) * a[axis], 2 * shape.radius);
    return shape;
}

void CapsuleCollider::Describe(engine::Type<CapsuleCollider>& t) {
    t.Base<Collider>();
    t.Field("radius", &CapsuleCollider::radius);
    t.Field("height", &CapsuleCollider::height);
    t.Field("direction", &CapsuleCollider::direction);
}

// ---- Collision ----

Object& Collision::object() const { return collider->object(); }
Transform& Collision::transform() const { return collider->transform(); }

}  // namespace engine
