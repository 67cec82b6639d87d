#pragma once
// A rigid body: moves its object (and the colliders on it and below it) under gravity, forces and contacts.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/type.h"

namespace engine {

namespace physics_detail {
struct BodyState;
class PhysicsWorld;
}  // namespace physics_detail

enum class ForceMode {
    Force,           ///< mass·units/s², spread over the next step
    Acceleration,    ///< units/s², over the next step, whatever the mass
    Impulse,         ///< mass·units/s, at once
    VelocityChange,  ///< units/s, at once, whatever the mass
};

/// World axes that the simulation may not move or turn the body along.
enum class RigidBodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidBodyConstraints operator|(RigidBodyConstraints a, RigidBodyConstraints b) {
    return static_cast<RigidBodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool Has(RigidBodyConstraints set, RigidBodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

class RigidBody : public Component {
public:
    ~RigidBody() override;

    float mass = 1;             ///< kilograms, above 0
    float drag = 0;             ///< per second: the speed loses drag·speed each second
    float angularDrag = 0.05f;  ///< per second, likewise for turning
    bool useGravity = true;
    /// Moved only by its transform or MovePosition/MoveRotation; pushes dynamic bodies, is never pushed.
    bool isKinematic = false;
    /// Drawn between the last two physics steps, so slow motion stays smooth.
    bool interpolate = true;
    RigidBodyConstraints constraints = RigidBodyConstraints::None;

    /// Units per second.
    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 v);
    /// Radians per second about each world axis.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(glm::vec3 w);

    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    /// Kinematic bodies: moves there during the next step, carrying what stands on it. Others: a teleport.
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);

    /// Where the simulation has the body (the transform may have moved since).
    glm::vec3 Position() const;
    glm::quat Rotation() const;

    void WakeUp();
    void Sleep();
    bool IsSleeping() const;

    static void Describe(engine::Type<RigidBody>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::PhysicsWorld;
    physics_detail::BodyState* state_ = nullptr;
    // Kept while the body is out of the world.
    glm::vec3 velocity_{0}, angularVelocity_{0};
};

}  // namespace engine
