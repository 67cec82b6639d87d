// Rays, sweeps and overlaps; drawing between steps; the position constraint; bodies from content.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/physics/position_constraint.h"
#include "physics_fixture.h"

using engine::Object;
using engine::Physics;
using engine::RaycastHit;
using engine::RigidBody;

// Each cast drops a sphere from y = 1.5 onto a stack whose tops lie at 0 (Ground), 0.5 (Crate) and
// 1.0 (Sensor).
TEST_F(PhysicsTest, GroundProbeSeesOnlyTheGroundLayer) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 2}, 10);
    Box("Crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, 0);  // on the ground, under the probe
    Box("Sensor", {0, 0.9f, 0}, {1, 0.2f, 1}, 10).Get<engine::BoxCollider>()->isTrigger = true;
    Frames(1);
    RaycastHit hit;
    // 1024 is 1 << 10, the layer given to Ground and Sensor. The distance is how far the centre
    // travels: it stops one radius above y = 0, so 1.5 - 0.25 = 1.25.
    ASSERT_TRUE(Physics::SphereCast({0, 1.5f, 0}, 0.25f, {0, -1, 0}, 2, 1024, hit));
    EXPECT_EQ(hit.object()->Name(), "Ground");
    EXPECT_NEAR(hit.distance, 1.25f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    // With every layer allowed the crate's top is reached before the ground. The sensor is higher
    // still, but it is a trigger, and those are skipped unless the last argument is true.
    ASSERT_TRUE(Physics::SphereCast({0, 1.5f, 0}, 0.25f, {0, -1, 0}, 2, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.object()->Name(), "Crate");
    ASSERT_TRUE(Physics::SphereCast({0, 1.5f, 0}, 0.25f, {0, -1, 0}, 2, 1024, hit, true));
    EXPECT_EQ(hit.object()->Name(), "Sensor");
    // Too short to reach, and a sphere that starts inside the ground does not see it.
    EXPECT_FALSE(Physics::SphereCast({0, 1.5f, 0}, 0.25f, {0, -1, 0}, 1.2f, 1024, hit));
    EXPECT_FALSE(Physics::SphereCast({0, -0.1f, 0}, 0.25f, {0, -1, 0}, 2, 1024, hit));
}

TEST_F(PhysicsTest, RaysFindTheNearestAndAllInOrderWithScaleApplied) {
    Object& near = Box("Near", {3, 0, 0}, {1, 1, 1});
    near.transform().SetLocalScale({2, 2, 2});  // its face at x = 2
    Box("Far", {8, 0, 0}, {1, 1, 1}, 4);
    Box("Gate", {5, 0, 0}, {0.2f, 2, 2}).Get<engine::BoxCollider>()->isTrigger = true;
    Object& ball = Object::Create("Ball");
    ball.transform().SetPosition({12, 0, 0});
    ball.Add<engine::SphereCollider>().radius = 0.5f;
    ball.Add<RigidBody>().useGravity = false;
    Frames(1);
    RaycastHit hit;
    // The direction is not of unit length, yet the distance must come back in world units: 2, not
    // 1.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {2, 0, 0}, 100, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.object()->Name(), "Near");
    EXPECT_NEAR(hit.distance, 2, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 1.5f, Physics::kAllLayers, hit));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, 1u << 4, hit));
    EXPECT_EQ(hit.object()->Name(), "Far");

    // The faces met are at x = 2, 4.9, 7.5 and 11.5. The trigger Gate is in the list only because
    // the last argument is true.
    auto all = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100, Physics::kAllLayers, true);
    std::vector<std::string> names;
    for (auto& h : all) names.push_back(h.object()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Near", "Gate", "Far", "Ball"}));
    EXPECT_EQ(all.back().rigidbody, ball.Get<RigidBody>());

    // The sphere covers x from 7.8 to 12.2, which touches Far (7.5 to 8.5) and Ball (11.5 to
    // 12.5). Gate ends at 5.1, out of reach.
    auto found = Physics::OverlapSphere({10, 0, 0}, 2.2f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->object().Name(), "Far");
    EXPECT_EQ(found[1]->object().Name(), "Ball");
    // A collider moved by code is found where it now is, without waiting for a step.
    near.transform().SetPosition({30, 0, 0});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.object()->Name(), "Far");
}

namespace {
/// Reads the knight where the renderer would: in the draw phase, after physics.
struct Camera : engine::System {
    // Must be set before the first frame is drawn, since Draw uses it without a check.
    engine::Object* target = nullptr;
    std::vector<float> drawn;
    void Draw(bool) override { drawn.push_back(target->transform().Position().y); }
};
}  // namespace

TEST_F(PhysicsTest, SlowMotionDrawsEveryFrameSomewhereNewAndGameCodeSeesTheRealPose) {
    Object& ball = Object::Create("Ball");
    ball.Add<engine::SphereCollider>();
    auto& body = ball.Add<RigidBody>();
    auto& camera = eng.AddSystem<Camera>();
    camera.target = &ball;
    Frames(10);
    engine::Time::SetTimeScale(0.5f);
    camera.drawn.clear();
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        // The pose drawn may lie between two steps, but once the frame is over the transform must
        // equal the body's own position exactly.
        EXPECT_EQ(ball.transform().Position(), body.Position()) << "frame " << i;
    }
    // A step comes every other frame; the picture still moves at every frame, by even amounts.
    for (size_t i = 2; i < camera.drawn.size(); ++i) {
        // a and b are the drops over two neighbouring frames. Gravity makes b a little larger than
        // a, hence the tolerance of a quarter of b. A picture that moved only on steps would give
        // b = 0 on the frames without one.
        const float a = camera.drawn[i - 2] - camera.drawn[i - 1], b = camera.drawn[i - 1] - camera.drawn[i];
        EXPECT_GT(b, 0) << i;
        EXPECT_NEAR(a, b, 0.25f * b + 1e-4f) << i;
    }
}

TEST_F(PhysicsTest, KinematicPlatformCarriesWhatStandsOnIt) {
    Object& platform = Box("Platform", {0, -0.25f, 0}, {4, 0.5f, 4});
    auto& rail = platform.Add<RigidBody>();
    rail.isKinematic = true;
    // The crate's bottom and the platform's top are both at y = 0, and the crate is no child of
    // the platform, so contact alone must carry it.
    Object& crate = Box("Crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
    crate.Add<RigidBody>();
    Frames(30);
    for (int i = 0; i < 60; ++i) {
        rail.MovePosition(platform.transform().Position() + glm::vec3(1.0f / 60, 0, 0));
        Frames(1);
    }
    EXPECT_NEAR(platform.transform().Position().x, 1, 1e-3f);
    EXPECT_NEAR(crate.transform().Position().x, 1, 0.1f);
    EXPECT_NEAR(crate.transform().Position().y, 0.25f, 0.01f);
}

TEST_F(PhysicsTest, PositionConstraintFollowsItsSourceOnTheChosenAxes) {
    Object& platform = Object::Create("Platform");
    Object& carrier = Object::Create("Carrier");
    carrier.transform().SetPosition({0, 0, 5});
    auto& constraint = carrier.Add<engine::PositionConstraint>();
    constraint.SetSource(0, {platform, 1});
    constraint.translationOffset = {0, 1, 0};
    constraint.freezeZ = false;
    platform.transform().SetPosition({3, 2, 9});
    Frames(1);
    // Weight 1 on a source at (3, 2, 9) plus the offset gives (3, 3, 9). The z axis is not
    // followed, so the carrier keeps its own 5.
    EXPECT_EQ(carrier.transform().Position(), glm::vec3(3, 3, 5));
    constraint.constraintActive = false;
    platform.transform().SetPosition({7, 2, 9});
    Frames(1);
    EXPECT_EQ(carrier.transform().Position(), glm::vec3(3, 3, 5));
}

TEST_F(PhysicsTest, CourseFromContentRunsIntoItsGateAndWall) {
    eng.world().SetBuild({"physics/course.yaml"});
    engine::Scene* s = eng.world().LoadSceneNow("course");
    ASSERT_NE(s, nullptr);
    Object* knight = s->Find("Knight");
    auto* body = knight->Get<RigidBody>();
    EXPECT_EQ(body->constraints,
              engine::RigidBodyConstraints::FreezeRotation | engine::RigidBodyConstraints::FreezePositionZ);
    EXPECT_FLOAT_EQ(body->mass, 650);
    EXPECT_TRUE(s->Find("Gate")->Get<engine::BoxCollider>()->isTrigger);
    knight->Add<ContactLog>();
    for (int i = 0; i < 90; ++i) {
        // The step is along the knight's own z, which shows up as movement along world x towards
        // the wall, so freezing world z does not hold him back. The 90 steps ask for 14.64 units
        // in all, and the wall cuts them short.
        knight->transform().Translate({0, 0, 4.88f / 30});
        Frames(1, 1.0 / 30);
    }
    // B is hit before A is parted, because he touches both while crossing from one to the next.
    // The gate is a trigger, so it gives enter and exit instead of hit and part.
    EXPECT_EQ(ContactLog::log,
              (std::vector<std::string>{"Knight.hit:A", "Knight.hit:B", "Knight.part:A", "Knight.enter:Gate",
                                        "Knight.exit:Gate", "Knight.hit:C", "Knight.part:B", "Knight.hit:Wall"}));
    // Stopped by the scaled wall, whose face is at x = 8.5.
    EXPECT_NEAR(body->Position().x, 8.2f, 0.01f);
}

TEST_F(PhysicsTest, UnknownConstraintIsAContentErrorWithItsLine) {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array.
    char dir[] = "/tmp/brackenholt-physics-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string root = dir;
    std::filesystem::create_directories(root + "/scenes");
    // The bad name sits on the fifth line of this text, which is the line the error must report.
    std::ofstream(root + "/scenes/bad.yaml") << "objects:\n  - name: Crate\n    components:\n      - type: RigidBody\n"
                                                "        constraints: [FreezeRotation, FreezeSideways]\n";
    engine::Assets::SetRoot(root);
    try {
        engine::SceneLoader::Build("bad", "scenes/bad.yaml", 0);
        // ADD_FAILURE lets the test go on to remove the directory; FAIL would return from here and
        // leave it behind.
        ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("bad.yaml:5"), std::string::npos) << what;
        EXPECT_NE(what.find("FreezeSideways"), std::string::npos) << what;
    }
    std::filesystem::remove_all(root);
}

TEST_F(PhysicsTest, DisablingABodyLeavesItsCollidersStandingAndEnablingItDropsThem) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Object& crate = Box("Crate", {0, 5, 0}, {1, 1, 1});
    auto& body = crate.Add<RigidBody>();
    crate.Add<ContactLog>();
    Frames(20);
    // The crate must still be in mid-air at this point, which the check of y confirms; on the
    // ground, staying still would prove nothing.
    body.SetEnabled(false);
    const float y = crate.transform().Position().y;
    ASSERT_GT(y, 2);
    Frames(20);
    EXPECT_EQ(crate.transform().Position().y, y);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, crate.Get<engine::BoxCollider>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(crate.Get<engine::BoxCollider>()->AttachedRigidBody(), nullptr);
    body.SetEnabled(true);
    Frames(90);
    EXPECT_NEAR(crate.transform().Position().y, 0.5f, 0.01f);
    // One hit in all: neither disabling nor enabling the body may report a contact of its own.
    EXPECT_EQ(ContactLog::log, (std::vector<std::string>{"Crate.hit:Ground"}));
}

TEST_F(PhysicsTest, KnightRidesAPlatformThroughAParentThatFollowsIt) {
    Object& platform = Box("Platform", {0, -0.25f, 0}, {3, 0.5f, 2}, 10);
    Object& carrier = Object::Create("Carrier");
    auto& follow = carrier.Add<engine::PositionConstraint>();
    // Weight 1 and no offset keep the carrier at the platform's position, so the knight, once its
    // child, gets the platform's motion through it.
    follow.SetSource(0, {platform, 1});
    Object& knight = Knight({0, 0, 0});
    auto& camera = eng.AddSystem<Camera>();
    camera.target = &knight;
    Frames(10);
    knight.SetParent(&carrier);
    for (int i = 0; i < 60; ++i) {
        // Animated: moved by its transform, one unit a second along x and up and down a little.
        platform.transform().SetPosition({(i + 1) / 60.0f, -0.25f + 0.2f * std::sin(i * 0.1f), 0});
        // The height changes by at most about 0.2 * 0.1 = 0.02 per frame, well inside the 0.05
        // allowed between drawn heights at the end.
        Frames(1);
    }
    EXPECT_NEAR(knight.transform().Position().x, 1, 0.02f);
    EXPECT_NEAR(knight.transform().Position().y - platform.transform().Position().y, 0.95f, 0.02f);
    knight.SetParent(nullptr);
    Frames(10);
    EXPECT_NEAR(knight.transform().Position().x, 1, 0.02f);
    // Drawn on the platform, never slid across the world when the parent changed.
    for (size_t i = 1; i < camera.drawn.size(); ++i) EXPECT_NEAR(camera.drawn[i], camera.drawn[i - 1], 0.05f) << i;
}
