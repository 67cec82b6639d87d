/*
 * Moves a runner along z while running is set and reports what he meets through the status label.
 * Hitting an object named "Wall" clears running; Restart sets it again and puts him back at the
 * position stored on the first run.
 */
#include "app/demo/demo_runner.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"

namespace app {

void DemoRunner::Describe(engine::Type<DemoRunner>& t) {
    t.Field("speed", &DemoRunner::speed);
    t.Field("animator", &DemoRunner::animator);
    t.Field("status", &DemoRunner::status);
    t.Operation("Restart", &DemoRunner::Restart);
}

void DemoRunner::OnFirstRun() {
    start_ = transform().Position();
    if (animator) animator->SetFloat("Speed", speed);
}

void DemoRunner::OnFrame(float dt) {
    // At speed 3, a dt of 0.5 moves him 1.5 units.
    if (running) transform().Translate({0, 0, speed * dt});
}

void DemoRunner::OnTriggerEnter(engine::Collider& other) {
    ++gatesPassed;
    Say(fmt::format("Through the <color=#f2c14e>{}</color>!", other.object().Name()));
}

void DemoRunner::OnCollisionEnter(const engine::Collision& c) {
    // Once he has stopped, further contacts are ignored, so the message and the animator are not
    // set again.
    if (!running || !c.collider || c.collider->object().Name() != "Wall") return;
    running = false;
    if (animator) animator->SetFloat("Speed", 0);
    Say("<b>Bonk!</b> The wall stops him.");
}

void DemoRunner::Restart() {
    // Clears velocity left from the collision, which would otherwise carry into the new run.
    if (auto* body = object().Get<engine::RigidBody>()) body->SetVelocity({0, 0, 0});
    transform().SetPosition(start_);
    running = true;
    if (animator) animator->SetFloat("Speed", speed);
    Say("Off he goes again.");
    engine::Info("The runner starts again.");
}

void DemoRunner::Say(const std::string& text) {
    if (status) status->SetText(text);
}

}  // namespace app
