/*
 * Keeps each object's local placement and derives its world placement on demand. The local setters
 * end in Changed, which marks the whole subtree stale and gives it new versions; LocalToWorld then
 * rebuilds a stale matrix from the parent's and caches it. The world setters convert into the
 * parent's frame and go through the local ones.
 */
#include "engine/scene/transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace engine {
namespace {
uint64_t g_version = 0;
float Wrap360(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative remainder such as -1e-6 plus 360 rounds to exactly 360 in float.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

glm::quat EulerToQuat(glm::vec3 d) {
    const glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEuler(glm::quat q) {
    // R = Ry * Rx * Rz; m[c][r] in glm.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float m12 = m[2][1], m02 = m[2][0], m22 = m[2][2], m10 = m[0][1], m11 = m[1][1];
    // Row 1, column 2 of the matrix is -sin x; rounding can push it just past 1, where asin gives
    // NaN.
    const float sx = glm::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        // Near x = 90 or -90, y and z turn about the same axis and only their combination is
        // known, so z becomes 0 and y takes it all: (90, 50, 20) comes back as (90, 30, 0), the
        // same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Transform* Transform::Parent() const {
    Object* p = owner_->Parent();
    return p ? &p->transform() : nullptr;
}

void Transform::Changed() {
    version_ = ++g_version;
    dirty_ = true;
    // Children that are already stale are visited too, since their versions must still grow.
    for (Object* c : owner_->Children()) c->transform().Changed();
}

uint64_t Transform::Version() const { return version_; }

void Transform::SetLocalPosition(glm::vec3 p) {
    position_ = p;
    Changed();
}
void Transform::SetLocalRotation(glm::quat q) {
    rotation_ = glm::normalize(q);
    Changed();
}
void Transform::SetLocalScale(glm::vec3 s) {
    scale_ = s;
    Changed();
}

const glm::mat4& Transform::LocalToWorld() const {
    if (dirty_) {
        glm::mat4 local =
            glm::translate(glm::mat4(1), position_) * glm::mat4_cast(rotation_) * glm::scale(glm::mat4(1), scale_);
        const Transform* p = Parent();
        world_ = p ? p->LocalToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

glm::quat Transform::Rotation() const {
    const Transform* p = Parent();
    return p ? p->Rotation() * rotation_ : rotation_;
}

glm::vec3 Transform::LossyScale() const {
    const Transform* p = Parent();
    // Multiplies per axis and ignores rotation, so it is approximate for a turned child under an
    // unevenly scaled parent.
    return p ? p->LossyScale() * scale_ : scale_;
}

void Transform::SetPosition(glm::vec3 p) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? glm::vec3(parent->WorldToLocal() * glm::vec4(p, 1)) : p);
}

void Transform::SetRotation(glm::quat q) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(glm::vec3 p, glm::quat q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::Translate(glm::vec3 delta, Space space) {
    if (space == Space::Self) delta = Rotation() * delta;
    SetPosition(Position() + delta);
}

void Transform::Rotate(glm::vec3 degrees, Space space) {
    const glm::quat r = EulerToQuat(degrees);
    // A turn about the object's own axes multiplies on the right, one about world axes on the
    // left.
    if (space == Space::Self)
        SetLocalRotation(rotation_ * r);
    else
        SetRotation(r * Rotation());
}

void Transform::LookAt(glm::vec3 target, glm::vec3 up) {
    const glm::vec3 f = target - Position();
    // A target at this position gives no direction to normalize, so the rotation stays.
    if (glm::length(f) < 1e-6f) return;
    // glm's quatLookAtLH gives a rotation whose +z faces the direction: our forward.
    SetRotation(glm::quatLookAtLH(glm::normalize(f), up));
}

glm::vec3 Transform::TransformPoint(glm::vec3 p) const { return glm::vec3(LocalToWorld() * glm::vec4(p, 1)); }
glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const { return glm::vec3(WorldToLocal() * glm::vec4(p, 1)); }

}  // namespace engine
