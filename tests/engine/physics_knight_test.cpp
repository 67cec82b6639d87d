// The knight's measured movement: jump heights, walls, seams between ground boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "physics_fixture.h"

using engine::ForceMode;
using engine::Object;
using engine::RigidBody;

namespace {

/// Moves like the game's knight: forward by translation every frame, upward speed capped at 5 every frame,
/// and the jump: an impulse from the ground, then an upward force each step while the jump is held, until
/// a timer of 0.28 s of game time, started at the first such step and looked at once a frame, runs out.
struct Runner : engine::Component {
    float speed = 4.88f;
    bool jump = false;
    int holdSteps = 1 << 30;  // steps the jump half stays held, the impulse's step included
    int steps = 0;
    bool canLongJump = true;
    double longJumpStart = -1;
    float apex = -1e9f;
    std::vector<glm::vec3> afterSteps;  // where the steps of each frame left him
    std::vector<float> sideways;        // his speed along x at the same moments

    void OnPhysicsStep(float dt) override {
        if (!jump) return;
        RigidBody& rb = *object().Get<RigidBody>();
        if (steps == 0) {
            rb.AddForce({0, 2800, 0}, ForceMode::Impulse);
        } else if (steps < holdSteps && canLongJump) {
            if (longJumpStart < 0) longJumpStart = engine::Time::GameTime();
            rb.AddForce({0, 1400 * 10, 0});
        }
        ++steps;
    }
    void OnFrame(float dt) override {
        if (longJumpStart >= 0 && engine::Time::GameTime() - longJumpStart >= 0.28 - 1e-6) canLongJump = false;
        RigidBody& rb = *object().Get<RigidBody>();
        afterSteps.push_back(transform().Position());
        sideways.push_back(rb.Velocity().x);
        apex = std::max(apex, transform().Position().y);
        if (rb.Velocity().y > 5) rb.SetVelocity({0, 5, 0});
        transform().Translate({0, 0, speed * dt});
    }
};

struct JumpCase {
    const char* name;
    int holdSteps;
    double frame;
    float low, high;
};

class KnightJump : public PhysicsTest, public ::testing::WithParamInterface<JumpCase> {};

}  // namespace

TEST_P(KnightJump, ReachesTheMeasuredHeight) {
    const JumpCase& c = GetParam();
    Box("Ground", {20, -0.5f, 0}, {60, 1, 2}, 10);
    Object& knight = Knight({0, 0, 0});
    auto& runner = knight.Add<Runner>();
    Frames(30, c.frame);  // settle
    const float start = knight.transform().Position().y;
    runner.apex = start;
    runner.jump = true;
    runner.holdSteps = c.holdSteps;
    Frames(static_cast<int>(2.5 / c.frame), c.frame);
    const float height = runner.apex - start;
    RecordProperty("height", std::to_string(height));
    EXPECT_GE(height, c.low) << c.name;
    EXPECT_LE(height, c.high) << c.name;
    // Back on the ground where he started from, and still running.
    EXPECT_NEAR(knight.transform().Position().y, start, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Physics, KnightJump,
                         ::testing::Values(JumpCase{"full jump at 30 fps", 1 << 30, 1.0 / 30, 2.75f, 2.95f},
                                           JumpCase{"full jump at 60 fps", 1 << 30, 1.0 / 60, 2.75f, 2.95f},
                                           JumpCase{"impulse alone", 1, 1.0 / 30, 0.85f, 1.0f},
                                           JumpCase{"a tap of five steps", 5, 1.0 / 60, 1.4f, 1.7f}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             std::replace_if(
                                 n.begin(), n.end(), [](char ch) { return !std::isalnum(ch); }, '_');
                             return n;
                         });

TEST_F(PhysicsTest, KnightFirstStepOfAJumpRisesLittle) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 2}, 10);
    Object& knight = Knight({0, 0, 0});
    auto& runner = knight.Add<Runner>();
    runner.speed = 0;
    Frames(30);
    const float start = knight.transform().Position().y;
    runner.jump = true;
    Frames(1);
    // The ground probe must reach no further than this below his feet, or he counts as grounded again.
    EXPECT_GT(knight.transform().Position().y - start, 0.05f);
    EXPECT_LT(knight.transform().Position().y - start, 0.1f);
}

TEST_F(PhysicsTest, KnightRunningIntoAWallEndsFullyOutOfItWithNoSidewaysSpeed) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 2}, 10);
    Box("Wall", {6, 1.5f, 0}, {1, 3, 2});  // its face at x = 5.5
    Object& knight = Knight({0, 0, 0});
    auto& runner = knight.Add<Runner>();
    Frames(120, 1.0 / 30);
    ASSERT_GT(runner.afterSteps.size(), 60u);
    for (size_t i = 60; i < runner.afterSteps.size(); ++i) {
        EXPECT_LE(runner.afterSteps[i].x + 0.3f, 5.5f + 0.005f) << "frame " << i;
        EXPECT_NEAR(runner.sideways[i], 0, 0.05f) << "frame " << i;
        EXPECT_NEAR(runner.afterSteps[i].y, 0.7f, 0.02f) << "frame " << i;
    }
    EXPECT_GT(runner.afterSteps.back().x + 0.3f, 5.4f);  // pressed against it
}

TEST_F(PhysicsTest, SeamsBetweenGroundBoxesCauseNoHop) {
    for (int i = 0; i < 30; ++i) Box("Tile", {i * 1.0f, -0.5f, 0}, {1, 1, 2}, 10);
    Object& knight = Knight({0, 0, 0});
    auto& runner = knight.Add<Runner>();
    auto& rb = *knight.Get<RigidBody>();
    Frames(30);
    float low = 1e9f, high = -1e9f, fastest = 0;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        const float y = knight.transform().Position().y;
        low = std::min(low, y);
        high = std::max(high, y);
        fastest = std::max(fastest, std::abs(rb.Velocity().y));
    }
    EXPECT_GT(knight.transform().Position().x, 20);
    EXPECT_LT(high - low, 0.01f);
    EXPECT_LT(fastest, 0.2f);
    (void)runner;
}

TEST_F(PhysicsTest, SameInputGivesTheSameRun) {
    auto run = [&] {
        std::vector<glm::vec3> path;
        Object& ground = Box("Ground", {10, -0.5f, 0}, {40, 1, 2}, 10);
        Object& crate = Box("Crate", {3, 3, 0}, {0.5f, 0.5f, 0.5f});
        crate.transform().SetEulerAngles({10, 20, 30});
        crate.Add<RigidBody>().mass = 5;
        Object& knight = Knight({0, 0, 0});
        auto& runner = knight.Add<Runner>();
        Frames(20, 1.0 / 30);
        runner.jump = true;
        for (int i = 0; i < 60; ++i) {
            Frames(1, 1.0 / 30);
            path.push_back(knight.transform().Position());
            path.push_back(crate.transform().Position());
        }
        ground.Destroy();
        crate.Destroy();
        knight.Destroy();
        Frames(1);
        return path;
    };
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}
