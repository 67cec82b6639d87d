// The rig following the knight, its presets and easing, and Follow's axes.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "core/settings.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "level/camera/camera_controller.h"
#include "level/camera/camera_gyro.h"
#include "level/camera/follow.h"
#include "scenery_fixture.h"

namespace {

class CameraTest : public SceneryTest {
protected:
    void SetUp() override {
        Open({"Rig"});
        // A device with a gyroscope, at rest, and the option on.
        engine::Input::gyroscopePresent = true;
        engine::Input::gyroscopeRotationRate = glm::vec3(0);
        Settings::SetGyroscopeOn(true);
        ASSERT_NE(eng.world().LoadSceneNow("Rig"), nullptr);
        target = Find("Target");
        rig = Find("Cameras/CameraRig")->Get<CameraController>();
        ASSERT_NE(target, nullptr);
        ASSERT_NE(rig, nullptr);
    }
    glm::vec3 RigAt() const { return rig->transform().Position(); }
    engine::Object* target = nullptr;
    CameraController* rig = nullptr;
};

TEST_F(CameraTest, TheRigStandsAtTheTargetLessTheZoomedOffsetAndFreezesBelowItsLimit) {
    Step();
    EXPECT_NEAR(glm::distance(RigAt(), glm::vec3(13.8f, 3.2f, -9.8f)), 0, 1e-4);
    // The camera keeps the preset's own rotation, whatever way the rig turned to face the target.
    engine::Object* cam = Find("Cameras/CameraRig/Camera");
    EXPECT_NEAR(glm::distance(cam->transform().EulerAngles(), glm::vec3(7, 0, 0)), 0, 1e-3);

    // Stepping down stays within the limit; a fall into a pit does not drag the camera along.
    target->transform().SetPosition({12, -1, 0});
    Step();
    EXPECT_NEAR(RigAt().y, 2.2f, 1e-4);
    target->transform().SetPosition({13, -3, 0});
    Step(3);
    EXPECT_NEAR(glm::distance(RigAt(), glm::vec3(15.8f, 2.2f, -9.8f)), 0, 1e-4);
    target->transform().SetPosition({14, -1.4f, 0});
    Step();
    EXPECT_NEAR(glm::distance(RigAt(), glm::vec3(17.8f, 1.8f, -9.8f)), 0, 1e-4);
}

TEST_F(CameraTest, YawTurnsRigAndCameraAroundTheTarget) {
    rig->SetCamera({0, 0, 0}, {0, 0, 10}, 1, 90);
    Step();
    // From 10 behind the target to 10 to its left, looking at it along +x.
    EXPECT_NEAR(glm::distance(RigAt(), glm::vec3(0, 0, 0)), 0, 1e-3);
    const glm::vec3 forward = Find("Cameras/CameraRig/Camera")->transform().Forward();
    EXPECT_NEAR(glm::distance(forward, glm::vec3(1, 0, 0)), 0, 1e-3);
}

TEST_F(CameraTest, EasingToAPresetReplacesOneUnderWayAndLandsOnTheSixtiethFrameEvenWithTheClockStopped) {
    rig->SetCamera({0, 0, 0}, {0, 0, 10}, 1, 0);
    rig->SetCameraSmooth({20, 0, 0}, {0, -4, 12}, 2, 0);
    Step(10);
    engine::Time::SetTimeScale(0);
    Step();
    const float zoomMidway = rig->Zoom();
    EXPECT_GT(zoomMidway, 1);
    EXPECT_LT(zoomMidway, 2);
    // With the clock stopped the new easing makes no progress; the first one, stopped, never lands.
    rig->SetCameraSmooth({5, 0, 0}, {0, -3, 9}, 1.5f, 10);
    Step(59);
    EXPECT_EQ(rig->Zoom(), zoomMidway);
    EXPECT_EQ(rig->Yaw(), 0);
    Step();
    EXPECT_EQ(rig->CameraRotation(), glm::vec3(5, 0, 0));
    EXPECT_EQ(rig->Offset(), glm::vec3(0, -3, 9));
    EXPECT_EQ(rig->Zoom(), 1.5f);
    EXPECT_EQ(rig->Yaw(), 10);
}

TEST_F(CameraTest, FollowTakesTheChosenAxesAndDriftsByTheOffsetOnTheOthers) {
    engine::Object* follower = Find("Follower");
    target->transform().SetPosition({10, 2, 3});
    Step();
    // y follows the target; x is its own plus the offset, so one unit further every frame.
    EXPECT_NEAR(glm::distance(follower->transform().Position(), glm::vec3(1, 2, 7)), 0, 1e-4);
    Step(4);
    EXPECT_NEAR(glm::distance(follower->transform().Position(), glm::vec3(5, 2, 7)), 0, 1e-4);

    auto* follow = follower->Get<Follow>();
    follow->XAxis = true;
    follow->SetOffset({0, 0.5f, 0});
    Step();
    EXPECT_NEAR(glm::distance(follower->transform().Position(), glm::vec3(10, 2.5f, 7)), 0, 1e-4);
}

TEST_F(CameraTest, FollowWithoutTargetWarnsAndStopsUntilGivenOne) {
    Step();
    auto* lost = Find("Lost")->Get<Follow>();
    EXPECT_FALSE(lost->Enabled());
    EXPECT_NE(std::find(log.begin(), log.end(), "Target not setted"), log.end());
    lost->SetTarget(target);
    Step();
    EXPECT_TRUE(lost->Enabled());
    EXPECT_NEAR(glm::distance(Find("Lost")->transform().Position(), glm::vec3(10, 0, 0)), 0, 1e-4);
}

TEST_F(CameraTest, TheSwayFollowsTheRotationRateWithinItsLimitsAndEasesBackAfterARest) {
    Step();
    engine::Object* cam = Find("Cameras/CameraRig/Camera");
    ASSERT_TRUE(cam->Get<CameraGyro>()->Enabled());
    // Turning about y sways along x, 0.08 per frame per radian a second, up to the first step past 1.5.
    engine::Input::gyroscopeRotationRate = {0, 2, 0};
    Step(20);
    EXPECT_NEAR(cam->transform().LocalPosition().x, 1.6f, 1e-4);
    EXPECT_EQ(cam->transform().LocalPosition().y, 0);
    // Rates of exactly the dead point are rest: nothing moves until the ease back, three seconds on.
    engine::Input::gyroscopeRotationRate = {0.5f, 0.5f, 0};
    Seconds(2.5);
    EXPECT_NEAR(cam->transform().LocalPosition().x, 1.6f, 1e-4);
    Seconds(0.5 + 2);
    EXPECT_EQ(cam->transform().LocalPosition(), glm::vec3(0));
    // Switched off by the option in the last frames of the ease back, it stays at rest, with no jump
    // back out, whatever the device does.
    CameraGyro::SetIsEnabled(false);
    engine::Input::gyroscopeRotationRate = {0, 3, 0};
    Step(10);
    EXPECT_EQ(cam->transform().LocalPosition(), glm::vec3(0));
}

}  // namespace
