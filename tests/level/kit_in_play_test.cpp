// The kit's moving parts under the real knight, in a test track of segments.
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/transform.h"
#include "level/traps/axis_lock.h"
#include "level/traps/player_parent_controller.h"
#include "level_fixture.h"

namespace {

// Runs the knight over the moving ferry and the falling platforms of one test track. Until steps
// the game to the moment a condition holds, so the tests follow positions instead of fixed
// timings. The stop finger holds him at chosen places, and lifting it sends him on.
class KitInPlayTest : public LevelTest {
protected:
    engine::Object& Find(const std::string& path) {
        engine::Object* o = game_->Engine().world().SceneByName("w0c0c0l9")->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    /// Frames until `done` holds, at most `seconds`.
    template <class F>
    bool Until(F done, double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            Step();
        }
        // Checked once more after the last step: 5 seconds allow 300 steps and 301 checks, so a
        // condition met on the final frame still counts.
        return done();
    }
};

}  // namespace

TEST_F(KitInPlayTest, TheFerryCarriesAStoppedKnightAndLetsHimOffFacingAhead) {
    StartLevel("w0c0c0l9");
    BeginRun();
    engine::Object& ferry = Find("Segments/02 carrier/Ferry/Platform");
    engine::Object* carrier =
        PlayerParentController::Instance() ? &PlayerParentController::Instance()->object() : nullptr;
    ASSERT_NE(carrier, nullptr);
    const auto ferryAtNearEdge = [&] { return ferry.transform().Position().x < 14.3f; };

    ASSERT_TRUE(Until([&] { return At().x > 11.5f; }, 5));
    Down(1, true);  // wait at the edge for the ferry
    // Waiting for the ferry at the near edge matters, as he would otherwise run on with nothing
    // under him.
    ASSERT_TRUE(Until([&] { return ferryAtNearEdge() && Knight().Grounded(); }, 6));
    Up(1);
    ASSERT_TRUE(Until([&] { return At().x > 13.8f; }, 2));
    Down(1, true);  // stand on it
    Step(5);
    // Riding is done by parenting: on the ferry he hangs under the carrier object, and once off he
    // has no parent again.
    EXPECT_EQ(Knight().object().Parent(), carrier);
    ASSERT_TRUE(Until([&] { return ferry.transform().Position().x > 19.7f; }, 6));
    EXPECT_GT(At().x, 18.5f);  // carried across, standing
    Up(1);
    ASSERT_TRUE(Until([&] { return At().x > 23; }, 3));
    EXPECT_EQ(Knight().object().Parent(), nullptr);
    // The dot product of two unit vectors is 1 only when they agree, so the ride must leave no
    // turn in his heading.
    EXPECT_NEAR(glm::dot(Knight().transform().Forward(), glm::vec3(1, 0, 0)), 1, 1e-3f);
    EXPECT_FALSE(Knight().IsDead());
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(KitInPlayTest, FallingPlatformsDropBehindTheKnightAndAreBackAfterARetry) {
    StartLevel("w0c0c0l9");
    BeginRun();
    engine::Object& first = Find("Segments/04 falling/Platform1");
    const glm::vec3 home = first.transform().Position();
    // At about 4.88 units a second, the 11 units from 27 to 38 take some 2.3 seconds, well within
    // the limit of 4.
    Knight().transform().SetPosition({27, 0.02f, 0});  // past the ferry
    ASSERT_TRUE(Until([&] { return At().x > 38; }, 4));
    EXPECT_FALSE(Knight().IsDead()) << "running on, the platforms hold him";
    Seconds(1.5);
    EXPECT_TRUE(first.Get<AxisLock>()->Fallen());
    EXPECT_LT(first.transform().Position().y, home.y - 1);

    Knight().ResetToStart();
    // Read before any step, so the reset itself must put the platform back.
    EXPECT_NEAR(glm::length(first.transform().Position() - home), 0, 1e-3f);
    EXPECT_FALSE(first.Get<AxisLock>()->Fallen());
    // A second later it must still be home, which shows that the earlier fall does not carry on
    // after the reset.
    Seconds(1);
    EXPECT_NEAR(first.transform().Position().y, home.y, 1e-3f);
    EXPECT_EQ(NewFaults(), 0u);
}
