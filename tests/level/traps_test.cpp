// Traps in the physics world: the turret's pool, bullets, falling platforms and carrying platforms,
// with a body shaped like the knight where it matters.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics_fixture.h"
#include "engine/scene/transform.h"
#include "level/knight/player_script.h"
#include "level/traps/axis_lock.h"
#include "level/traps/bullet_script.h"
#include "level/traps/player_parent_controller.h"
#include "level/traps/torre_script.h"

using engine::Object;
using engine::RigidBody;

namespace {

class TrapsTest : public PhysicsTest {
protected:
    /// A frame of 1/60 s: one physics step each.
    void Frame() { Frames(1); }

    Object& KnightBody(glm::vec3 feet) {
        Object& k = Knight(feet);
        k.SetTag("Player");
        return k;
    }
    Object& Bullet(const std::string& name) {
        Object& b = Object::Create(name);
        auto& rb = b.Add<RigidBody>();
        rb.useGravity = false;
        auto& c = b.Add<engine::SphereCollider>();
        c.isTrigger = true;
        c.radius = 0.2f;
        b.Add<BulletScript>().lifeSpam = 5;
        b.SetActive(false);
        return b;
    }
};

}  // namespace

TEST_F(TrapsTest, TurretFiresThePoolInTurnAndTakesBackAFlyingBullet) {
    Object& knight = KnightBody({-6, 0, 0});
    knight.Get<RigidBody>()->useGravity = false;
    Object& head = Object::Create("Head");
    head.transform().SetPosition({0, 1, 0});
    Object& muzzle = Object::Create("Muzzle", &head);
    muzzle.transform().SetLocalPosition({0, 0, 0.5f});
    auto& turret = head.Add<TorreScript>();
    turret.workingAxis = TorreScript::Axis::X;
    turret.shootDelay = 0.001f;  // shorter than a frame: one shot a frame
    turret.multiplier = 4;
    turret.muzzle = &muzzle;
    std::vector<Object*> pool{&Bullet("B0"), &Bullet("B1"), &Bullet("B2")};
    for (Object* b : pool) turret.bullet.emplace_back(b);

    Frame();
    // In mode X it looks at the world point (knight's x, 0, 0): left and down, not at the knight.
    const glm::vec3 aim = glm::normalize(glm::vec3(-6, 0, 0) - glm::vec3(0, 1, 0));
    EXPECT_NEAR(glm::dot(head.transform().Forward(), aim), 1, 1e-3f);
    EXPECT_TRUE(pool[0]->ActiveSelf());
    EXPECT_FALSE(pool[1]->ActiveSelf());
    Frame();
    Frame();
    for (Object* b : pool) EXPECT_TRUE(b->ActiveSelf());
    EXPECT_EQ(turret.bulletIndex, 0);
    // Fired at d × multiplier, d the muzzle's offset from the head (0.5 long): 2 units a second.
    EXPECT_NEAR(glm::length(pool[0]->Get<RigidBody>()->Velocity()), 2, 1e-3f);
    const float flown = glm::length(pool[0]->transform().Position() - muzzle.transform().Position());
    EXPECT_GT(flown, 0.05f);
    Frame();  // the fourth shot takes the first bullet back to the muzzle while it still flies
    EXPECT_EQ(turret.bulletIndex, 1);
    EXPECT_LT(glm::length(pool[0]->transform().Position() - muzzle.transform().Position()), 0.05f);
}

TEST_F(TrapsTest, BulletVanishesAtTheEndOfItsLifeAndOnTouchingTheKnight) {
    Object& aged = Bullet("Aged");
    aged.Get<BulletScript>()->lifeSpam = 0.25f;
    aged.transform().SetPosition({0, 10, 0});
    aged.SetActive(true);
    Frames(14);
    EXPECT_TRUE(aged.ActiveSelf());
    Frames(2);
    EXPECT_FALSE(aged.ActiveSelf());
    EXPECT_EQ(aged.Get<BulletScript>()->timer, 0);

    Box("Ground", {0, -0.5f, 0}, {20, 1, 3}, 10);
    KnightBody({3, 0, 0});
    Object& shot = Bullet("Shot");
    shot.transform().SetPosition({0, 0.8f, 0});
    shot.Get<RigidBody>()->SetVelocity({6, 0, 0});
    shot.SetActive(true);
    Frames(40);
    EXPECT_FALSE(shot.ActiveSelf());
    EXPECT_LT(shot.transform().Position().x, 3);
}

TEST_F(TrapsTest, FallingPlatformDropsAfterItsDelayAndIsBackAfterAReset) {
    Object& floor = Box("PitFloor", {0, -6.5f, 0}, {20, 1, 3}, 10);
    floor.SetTag("ground");
    Object& platform = Object::Create("Platform");
    platform.SetTag("ground");
    platform.SetLayer(10);
    platform.transform().SetPosition({0, -0.3f, 0});
    platform.transform().SetEulerAngles({0, 0, 0});
    platform.Add<engine::BoxCollider>().size = {2.2f, 0.6f, 2.4f};
    auto& body = platform.Add<RigidBody>();
    body.mass = 200;
    auto& lock = platform.Add<AxisLock>();
    lock.fallDelay = 0.5f;
    lock.impulseForce = 400;
    Frames(30);
    EXPECT_TRUE(body.isKinematic);
    EXPECT_FALSE(body.useGravity);

    KnightBody({0, 0.05f, 0});
    Frames(20);  // touched, and a third of a second on
    EXPECT_TRUE(lock.canFall);
    EXPECT_FALSE(lock.Fallen());
    EXPECT_NEAR(platform.transform().Position().y, -0.3f, 1e-3f);
    Frames(20);
    EXPECT_TRUE(lock.Fallen());
    EXPECT_FALSE(body.isKinematic);
    Frames(120);  // down on the pit floor: one bounce, then frozen there
    EXPECT_TRUE(lock.canStop);
    EXPECT_TRUE(body.isKinematic);
    EXPECT_LT(platform.transform().Position().y, -5.5f);

    PlayerScript::OnReset.Raise();
    EXPECT_NEAR(glm::length(platform.transform().Position() - glm::vec3(0, -0.3f, 0)), 0, 1e-4f);
    EXPECT_TRUE(body.isKinematic);
    EXPECT_FALSE(body.useGravity);
    EXPECT_FALSE(lock.canFall || lock.canStop || lock.Fallen());
    EXPECT_EQ(body.constraints, engine::RigidBodyConstraints::None);
    Frames(30);  // it holds until touched again
    EXPECT_NEAR(platform.transform().Position().y, -0.3f, 1e-3f);
}

TEST_F(TrapsTest, PlatformWithoutDelayFallsAtTheStart) {
    Object& platform = Object::Create("Platform");
    platform.Add<engine::BoxCollider>().size = {2.2f, 0.6f, 2.4f};
    platform.Add<RigidBody>();
    platform.Add<AxisLock>();
    Frames(30);
    EXPECT_LT(platform.transform().Position().y, -0.5f);
}

TEST_F(TrapsTest, CarryingPlatformCarriesTheKnightAndTurnsHimBackWhenHeLeaves) {
    Object& carrier = Object::Create("KnightCarrier");
    carrier.Add<engine::PositionConstraint>();
    Object& knight = KnightBody({0, 0, 0});
    knight.Get<RigidBody>()->useGravity = false;
    carrier.Add<PlayerParentController>().player = &knight;
    ASSERT_EQ(PlayerParentController::Instance(), carrier.Get<PlayerParentController>());

    Object& platform = Object::Create("Platform");
    platform.transform().SetPosition({0, 0, 0});
    auto& ride = platform.Add<engine::BoxCollider>();
    ride.isTrigger = true;
    ride.size = {2.4f, 0.6f, 2};
    platform.Add<MakeParent>();
    Frames(2);
    EXPECT_EQ(knight.Parent(), &carrier);

    // The carrier follows the platform, taking the knight with it.
    platform.transform().SetPosition({0.5f, 0.2f, 0});
    Frames(1);
    EXPECT_NEAR(knight.transform().Position().x, 0.5f, 0.02f);
    EXPECT_NEAR(knight.transform().Position().y, 0.9f, 0.02f);

    // Off the platform he stands free, facing +x whatever he faced on it.
    knight.transform().SetEulerAngles({0, 30, 0});
    platform.transform().SetPosition({8, 0, 0});
    Frames(2);
    EXPECT_EQ(knight.Parent(), nullptr);
    EXPECT_NEAR(glm::dot(knight.transform().Forward(), glm::vec3(1, 0, 0)), 1, 1e-4f);
    EXPECT_FALSE(carrier.Get<engine::PositionConstraint>()->constraintActive);

    // A reset of the knight ends a ride too.
    platform.transform().SetPosition(knight.transform().Position());
    Frames(2);
    ASSERT_EQ(knight.Parent(), &carrier);
    PlayerScript::OnReset.Raise();
    EXPECT_EQ(knight.Parent(), nullptr);
    EXPECT_NEAR(glm::dot(knight.transform().Forward(), glm::vec3(1, 0, 0)), 1, 1e-4f);
}
