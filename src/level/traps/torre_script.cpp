/*
 * Turns toward a tagged target each frame, then advances the shot timer, so the muzzle offset is
 * read after the turn. Firing creates nothing: it moves the next pool entry to the muzzle, gives
 * it a velocity and activates it. Shots depend on the timer alone and go off without a target too.
 */
#include "level/traps/torre_script.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/codec.h"
#include "engine/scene/scene.h"

void TorreScript::Describe(engine::Type<TorreScript>& t) {
    t.Field("workingAxis", &TorreScript::workingAxis);
    t.Field("shootDelay", &TorreScript::shootDelay);
    t.Field("multiplier", &TorreScript::multiplier);
    t.Field("muzzle", &TorreScript::muzzle);
    t.Field("bullet", &TorreScript::bullet);
    t.Field("anim", &TorreScript::anim);
}

glm::vec3 TorreScript::AimPoint(Axis axis, glm::vec3 p) {
    switch (axis) {
        case Axis::XYZ:
            return p;
        case Axis::X:
            // A knight at (4, 2, 7) gives the world point (4, 0, 0), whatever the turret's own
            // height.
            return {p.x, 0, 0};
        case Axis::XZ:
            return {p.x, 0, p.z};
        case Axis::Y:
            return {0, p.y, 0};
    }
    return p;
}

void TorreScript::OnFirstRun() { target = engine::World::Current().FindWithTag("Player"); }

void TorreScript::OnFrame(float dt) {
    Aim();
    Shoot(dt);
}

void TorreScript::Aim() {
    if (!target) return;
    const glm::vec3 point = AimPoint(workingAxis, target->transform().Position());
    // Looking at its own position leaves the head as it is.
    if (glm::length(point - transform().Position()) > 1e-4f) transform().LookAt(point);
}

void TorreScript::Shoot(float dt) {
    timer += dt;
    if (timer < shootDelay) return;
    if (!bullet.empty()) {
        // A muzzle 2 units away with multiplier 5 gives a speed of 10.
        const glm::vec3 d = muzzle->transform().Position() - transform().Position();
        engine::Object& b = *bullet[static_cast<size_t>(bulletIndex)];
        b.transform().SetPosition(muzzle->transform().Position());
        if (auto* rb = b.Get<engine::RigidBody>()) rb->SetVelocity(d * multiplier);
        if (anim) anim->Play();
        b.SetActive(true);
        bulletIndex = (bulletIndex + 1) % static_cast<int>(bullet.size());
    }
    // Restarts from zero, dropping any overshoot, so one long frame fires at most one shot.
    timer = 0;
}
