/*
 * Takes a rigid body from hanging to falling, bouncing and frozen. A touch by the player sets
 * canFall, OnFrame then adds up time until fallDelay and calls Fall, and collisions handle the
 * landings. PlayerScript::OnReset returns pose, timer and flags to the start.
 */
#include "level/traps/axis_lock.h"

#include "engine/physics/collider.h"
#include "engine/scene/codec.h"
#include "engine/scene/object.h"
#include "level/knight/player_script.h"

void AxisLock::Describe(engine::Type<AxisLock>& t) {
    t.Field("fallDelay", &AxisLock::fallDelay);
    t.Field("impulseForce", &AxisLock::impulseForce);
    t.Operation("Fall", &AxisLock::Fall);
}

void AxisLock::OnFirstRun() {
    rb = object().Get<engine::RigidBody>();
    homePosition_ = transform().Position();
    homeRotation_ = transform().Rotation();
    started_ = true;
    Hold();
    resetListener_ = PlayerScript::OnReset.Add(this, &AxisLock::PutBack);
}

void AxisLock::OnDestroy() { PlayerScript::OnReset.Remove(resetListener_); }

void AxisLock::Hold() {
    // Lifts the FreezeAll left by an earlier landing, which would keep the next fall from moving.
    rb->constraints = engine::RigidBodyConstraints::None;
    rb->useGravity = false;
    rb->isKinematic = true;
    rb->SetVelocity(glm::vec3(0));
    rb->SetAngularVelocity(glm::vec3(0));
}

void AxisLock::Fall() {
    // Set here so that a drop started directly through the Fall operation also counts, and its
    // landings are handled.
    fallen_ = true;
    rb->useGravity = true;
    rb->isKinematic = false;
}

void AxisLock::PutBack() {
    // Before OnFirstRun has stored the home pose, this would send the platform to the origin.
    if (!started_) return;
    timerForFall = 0;
    canFall = false;
    canStop = false;
    fallen_ = false;
    transform().SetPositionAndRotation(homePosition_, homeRotation_);
    Hold();
}

void AxisLock::OnFrame(float dt) {
    if (canFall) timerForFall += dt;
    // It drops once: a platform frozen after its landing stays frozen.
    if (!fallen_ && timerForFall >= fallDelay) Fall();
}

void AxisLock::OnCollisionEnter(const engine::Collision& c) {
    engine::Object& other = c.collider->object();
    if (other.CompareTag("Player")) {
        canFall = true;
    } else if (other.CompareTag("ground") || other.CompareTag("sword")) {
        if (!fallen_) return;  // a hanging platform touching the track beside it is no landing
        // canStop separates the landings: the first finds it false, bounces and sets it; the next
        // finds it true and freezes the body.
        if (!canStop) {
            rb->AddForce({0, impulseForce, 0}, engine::ForceMode::Impulse);
            canStop = true;
        } else {
            rb->constraints = engine::RigidBodyConstraints::FreezeAll;
            rb->isKinematic = true;
        }
    }
}
