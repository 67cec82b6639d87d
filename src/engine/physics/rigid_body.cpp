/*
 * Gives a rigid body two modes, chosen by whether state_ is set. With a state, calls go to the
 * current physics world or to the Bullet body; without one, velocities are kept in the component
 * and positions go straight to the transform. Enabling asks the world to add the body, while
 * disabling and destruction ask it to remove it. ReadConstraints turns constraint names from YAML
 * into the flag set.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/codec.h"
#include "engine/scene/object.h"

namespace engine {

using physics_detail::PhysicsWorld;

RigidBody::~RigidBody() {
    // A body without a state has nothing to take out, and the world itself may already be gone.
    if (state_)
        if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveBody(*this);
}

void RigidBody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddBody(*this);
}

void RigidBody::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveBody(*this);
}

// A set state_ implies a current world, so the pointer is used without a test here and in the
// other velocity and force methods.
glm::vec3 RigidBody::Velocity() const { return state_ ? PhysicsWorld::Current()->Velocity(*state_) : velocity_; }

void RigidBody::SetVelocity(glm::vec3 v) {
    if (state_)
        PhysicsWorld::Current()->SetVelocity(*state_, v);
    else
        velocity_ = v;
}

glm::vec3 RigidBody::AngularVelocity() const {
    return state_ ? PhysicsWorld::Current()->AngularVelocity(*state_) : angularVelocity_;
}

void RigidBody::SetAngularVelocity(glm::vec3 w) {
    if (state_)
        PhysicsWorld::Current()->SetAngularVelocity(*state_, w);
    else
        angularVelocity_ = w;
}

void RigidBody::AddForce(glm::vec3 force, ForceMode mode) {
    // Unlike a velocity, a force is not kept for later: without a state the call does nothing.
    if (state_) PhysicsWorld::Current()->AddForce(*state_, force, mode);
}

void RigidBody::MovePosition(glm::vec3 position) {
    // With a state this only records the target, and a second call before it is consumed replaces
    // the first. The transform is not touched here.
    if (state_)
        state_->movePosition = position;
    else
        transform().SetPosition(position);
}

void RigidBody::MoveRotation(glm::quat rotation) {
    if (state_)
        state_->moveRotation = rotation;
    else
        transform().SetRotation(rotation);
}

glm::vec3 RigidBody::Position() const {
    return state_ ? physics_detail::ToGlm(state_->rb->getWorldTransform().getOrigin()) : transform().Position();
}

glm::quat RigidBody::Rotation() const {
    return state_ ? physics_detail::ToGlm(state_->rb->getWorldTransform().getRotation()) : transform().Rotation();
}

void RigidBody::WakeUp() {
    // Passing true makes Bullet skip its own check for static and kinematic bodies, so the
    // isKinematic test has to be made here.
    if (state_ && !isKinematic) state_->rb->activate(true);
}

void RigidBody::Sleep() {
    if (state_ && !isKinematic) state_->rb->setActivationState(ISLAND_SLEEPING);
}

// A body without a state and a kinematic one both report false, matching WakeUp and Sleep, which
// ignore them.
bool RigidBody::IsSleeping() const { return state_ && !isKinematic && !state_->rb->isActive(); }

namespace {
void ReadConstraints(RigidBody& body, const YAML::Node& n, LoadContext& ctx) {
    static const std::pair<const char*, RigidBodyConstraints> kNames[] = {
        {"None", RigidBodyConstraints::None},
        {"FreezePositionX", RigidBodyConstraints::FreezePositionX},
        {"FreezePositionY", RigidBodyConstraints::FreezePositionY},
        {"FreezePositionZ", RigidBodyConstraints::FreezePositionZ},
        {"FreezeRotationX", RigidBodyConstraints::FreezeRotationX},
        {"FreezeRotationY", RigidBodyConstraints::FreezeRotationY},
        {"FreezeRotationZ", RigidBodyConstraints::FreezeRotationZ},
        {"FreezePosition", RigidBodyConstraints::FreezePosition},
        {"FreezeRotation", RigidBodyConstraints::FreezeRotation},
        {"FreezeAll", RigidBodyConstraints::FreezeAll},
    };
    // Resolves a single entry to its flag by exact, case-sensitive match. Nothing is returned
    // after Fail, so it relies on that call not returning.
    const auto one = [&](const YAML::Node& item) {
        const YAML::Node v = ctx.Resolve(item);
        const std::string name = ScalarText(v, ctx, "a constraint name");
        for (auto& [text, flag] : kNames)
            if (name == text) return flag;
        std::string names;
        for (auto& [text, flag] : kNames) names += std::string(names.empty() ? "" : ", ") + text;
        ctx.Fail(fmt::format("unknown constraint '{}', expected one of: {}", name, names));
    };
    const YAML::Node v = ctx.Resolve(n);
    RigidBodyConstraints set = RigidBodyConstraints::None;
    // Accepts a list, a single name or null. The list FreezePositionX, FreezeRotationY gives 2 |
    // 32 = 34; an empty list or null gives None.
    if (v.IsSequence()) {
        for (const auto& item : v) set = set | one(item);
    } else if (!v.IsNull()) {
        set = one(v);
    }
    // Assigned from a fresh set, so the names read replace the earlier constraints instead of
    // adding to them.
    body.constraints = set;
}
}  // namespace

void RigidBody::Describe(engine::Type<RigidBody>& t) {
    t.Field("mass", &RigidBody::mass);
    t.Field("drag", &RigidBody::drag);
    t.Field("angularDrag", &RigidBody::angularDrag);
    t.Field("useGravity", &RigidBody::useGravity);
    t.Field("isKinematic", &RigidBody::isKinematic);
    t.Field("interpolate", &RigidBody::interpolate);
    t.Custom("constraints", &ReadConstraints);
    t.Operation("WakeUp", &RigidBody::WakeUp);
    t.Operation("Sleep", &RigidBody::Sleep);
}

}  // namespace engine
