#pragma once
// Placement of an object: local position, rotation and scale under its parent. Left-handed space,
// x right, y up, z away; Euler angles in degrees, applied about z, then x, then y.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Object;

enum class Space { Self, World };

/// Rotation from Euler angles in degrees (z, then x, then y), and back, in 0..360.
glm::quat EulerToQuat(glm::vec3 degrees);
glm::vec3 QuatToEuler(glm::quat q);

class Transform {
public:
    explicit Transform(Object& owner) : owner_(&owner) {}

    Object& object() const { return *owner_; }
    Transform* Parent() const;

    glm::vec3 LocalPosition() const { return position_; }
    glm::quat LocalRotation() const { return rotation_; }
    glm::vec3 LocalScale() const { return scale_; }
    glm::vec3 LocalEulerAngles() const { return QuatToEuler(rotation_); }
    void SetLocalPosition(glm::vec3 p);
    void SetLocalRotation(glm::quat q);
    void SetLocalScale(glm::vec3 s);
    void SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
    glm::vec3 LossyScale() const;
    void SetPosition(glm::vec3 p);
    void SetRotation(glm::quat q);
    void SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerToQuat(degrees)); }
    void SetPositionAndRotation(glm::vec3 p, glm::quat q);

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    void Translate(glm::vec3 delta, Space space = Space::Self);
    void Rotate(glm::vec3 degrees, Space space = Space::Self);
    void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});

    glm::vec3 TransformPoint(glm::vec3 p) const;
    glm::vec3 InverseTransformPoint(glm::vec3 p) const;
    glm::vec3 TransformDirection(glm::vec3 d) const { return Rotation() * d; }
    glm::vec3 InverseTransformDirection(glm::vec3 d) const { return glm::inverse(Rotation()) * d; }

    /// Grows whenever this placement or a parent's changes; physics and drawing compare it.
    uint64_t Version() const;

private:
    friend class Object;
    void Changed();

    Object* owner_;
    glm::vec3 position_{0};
    glm::quat rotation_{1, 0, 0, 0};
    glm::vec3 scale_{1};
    mutable glm::mat4 world_{1};
    mutable bool dirty_ = true;
    uint64_t version_ = 0;
};

}  // namespace engine
