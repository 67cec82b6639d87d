#pragma once
// What a contact tells the components on both sides: the other collider, its body, the touching points.
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

class Collider;
class RigidBody;
class Object;
class Transform;

struct ContactPoint {
    glm::vec3 point{0};
    /// Unit normal at the point, pointing from the other collider toward this one.
    glm::vec3 normal{0};
    /// Negative while the two overlap, in units.
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// Handed to OnCollisionEnter/Stay/Exit; valid only during that call. Exit carries no points.
struct Collision {
    Collider* collider = nullptr;    ///< the other collider
    RigidBody* rigidbody = nullptr;  ///< the other collider's body, null for a static one
    std::vector<ContactPoint> contacts;
    /// The other side's velocity minus this side's, at the start of the step (units per second).
    glm::vec3 relativeVelocity{0};

    Object& object() const;
    Transform& transform() const;
};

}  // namespace engine
