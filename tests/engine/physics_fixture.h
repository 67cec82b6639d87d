/*
 * Adds physics to the engine fixture, along with ready-made boxes and a knight to put in the
 * world. Boxes have no body and so stay put, while the knight has one and moves. Tests step frames
 * and then read the contacts from one static log shared by all objects, which SetUp clears for
 * each test.
 */
#pragma once
// An engine with physics, frames of a chosen length, and a component that notes every contact.
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/register.h"
#include "engine/physics/rigid_body.h"
#include "fixture.h"

/// Writes "Owner.kind:Other" for each contact it hears of.
struct ContactLog : engine::Component {
    static inline std::vector<std::string> log;
    // Kept per component, unlike the log, so a test can look at the points and speed of this
    // object's own hits.
    std::vector<engine::Collision> collisions;
    void Note(const char* kind, engine::Collider& other) {
        log.push_back(object().Name() + "." + kind + ":" + other.object().Name());
    }
    void OnTriggerEnter(engine::Collider& o) override { Note("enter", o); }
    void OnTriggerExit(engine::Collider& o) override { Note("exit", o); }
    void OnCollisionEnter(const engine::Collision& c) override {
        Note("hit", *c.collider);
        collisions.push_back(c);
    }
    void OnCollisionExit(const engine::Collision& c) override { Note("part", *c.collider); }
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterPhysicsTypes();
        engine::InstallPhysics(eng);
        ContactLog::log.clear();
    }
    void Frames(int n, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(seconds);
            eng.Frame(false);
        }
    }
    // The size is in full edge lengths: height 1 centred at y = -0.5 puts the top at 0.
    engine::Object& Box(const std::string& name, glm::vec3 position, glm::vec3 size, int layer = 0) {
        engine::Object& o = engine::Object::Create(name);
        o.SetLayer(layer);
        o.transform().SetPosition(position);
        o.Add<engine::BoxCollider>().size = size;
        return o;
    }
    /// The knight's body: a capsule of radius 0.3 and height 1.4 whose feet stand at `feet`.
    engine::Object& Knight(glm::vec3 feet, float mass = 650) {
        engine::Object& o = engine::Object::Create("Knight");
        // Half the height of 1.4, because the capsule is centred on the transform.
        o.transform().SetPosition(feet + glm::vec3(0, 0.7f, 0));
        // Turns his forward from +z to +x.
        o.transform().SetEulerAngles({0, 90, 0});
        auto& capsule = o.Add<engine::CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.4f;
        auto& body = o.Add<engine::RigidBody>();
        body.mass = mass;
        // Keeps him upright and in the plane z = 0.
        body.constraints = engine::RigidBodyConstraints::FreezeRotation | engine::RigidBodyConstraints::FreezePositionZ;
        return o;
    }
};
