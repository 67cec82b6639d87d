// The intro camera of a real level: its title, the fly-over from the level's end to the spawn, the skip,
// and the camera buttons stepping through the presets.
#include <gtest/gtest.h>

#include "core/camera_database.h"
#include "core/level_asset.h"
#include "core/settings.h"
#include "engine/scene/scene.h"
#include "level/camera/camera_controller.h"
#include "level/camera/the_camera.h"
#include "level/dressing/music_update.h"
#include "level/hub/ingame_manager.h"
#include "level_fixture.h"

namespace {

// Plays the opening of a real level and checks how the intro camera gives way to the rig. Open()
// starts the level and fetches both cameras for the fixture tests, which step the game until the
// intro object goes inactive, then check that the rig is active and holds a preset. The first two
// tests need no running level, as they call the static Step and Title directly.
class IntroCameraTest : public LevelTest {
protected:
    void Open() {
        StartLevel("w1c0c0l1");
        Step();
        intro = engine::World::Current().FindOfType<TheCamera>();
        ASSERT_NE(intro, nullptr);
        rig = intro->cameraRig.Get();
        ASSERT_NE(rig, nullptr);
    }
    float IntroX() const { return intro->transform().Position().x; }
    TheCamera* intro = nullptr;
    CameraController* rig = nullptr;
};

TEST(TheCameraTest, TheCameraButtonsWrapAroundThePresets) {
    struct Case {
        int index, ratio, max, result;
    };
    // The max is the last valid index, not a count: 3 plus 1 wraps to 0, and 0 minus 1 wraps to 3.
    // A ratio of 0 keeps the index, and a max of 0 leaves only preset 0.
    for (const Case c :
         {Case{3, 1, 3, 0}, Case{0, -1, 3, 3}, Case{0, 2, 3, 3}, Case{1, 1, 3, 2}, Case{2, 0, 3, 2}, Case{0, 1, 0, 0}})
        EXPECT_EQ(TheCamera::Step(c.index, c.ratio, c.max), c.result) << c.index << " " << c.ratio;
}

TEST(TheCameraTest, TitlesNameTheLevelAsThePlayerCountsIt) {
    LevelAsset level(5);
    level.chapter = 1;
    EXPECT_EQ(TheCamera::Title(&level, false), "Level 21");
    level.isBonus = true;
    EXPECT_EQ(TheCamera::Title(&level, false), "Bonus Level 21");
    // The tutorial flag wins even over a bonus level, and a null level or level number 0 falls
    // back to the same title.
    EXPECT_EQ(TheCamera::Title(&level, true), "Tutorial");
    EXPECT_EQ(TheCamera::Title(nullptr, false), "Tutorial");
    LevelAsset none(0);
    EXPECT_EQ(TheCamera::Title(&none, false), "Tutorial");
}

TEST_F(IntroCameraTest, TheFlyOverGoesFromTheLevelsEndToTheSpawnThenTheRigTakesTheStoredPreset) {
    Open();
    EXPECT_FALSE(rig->object().ActiveInHierarchy());
    const float start = IntroX();
    EXPECT_GT(start, 40);
    // The fly-over plays the normal version of the tune, the slow one faded out.
    MusicUpdate& music = *Hub().MusicManager;
    Seconds(1.2);
    EXPECT_EQ(music.SlowTrackVolume(), MusicUpdate::kSilent);
    EXPECT_EQ(music.FastTrackVolume(), MusicUpdate::kFull);
    EXPECT_FALSE(music.Enabled());
    float last = start;
    // The position is read before each step, so last ends as the place from which the final step
    // switched the camera off. The 600 frames only bound a flight that does not end.
    for (int i = 0; i < 60 * 10 && intro->object().ActiveInHierarchy(); ++i) {
        last = IntroX();
        Step();
    }
    ASSERT_FALSE(intro->object().ActiveInHierarchy());
    // It stops at the first step within 1.0 of the spawn (x 2), never short of it.
    EXPECT_LE(last - 2, TheCamera::kArrival);
    // With the spawn at x 2 and an arrival distance of 1.0, last must lie above 2.5 and at most
    // 3.0.
    EXPECT_GT(last - 2, TheCamera::kArrival - 30.0f / 60);
    EXPECT_TRUE(rig->object().ActiveInHierarchy());
    EXPECT_TRUE(music.Enabled());
    // Just over a second, after which the rig must match the preset exactly, not nearly.
    Step(61);
    const CameraAsset* preset = CameraDatabase::GetAt(Settings::CameraOption());
    EXPECT_EQ(rig->Offset(), preset->Offset());
    EXPECT_EQ(rig->Zoom(), preset->Zoom());
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(IntroCameraTest, GoToEndEndsTheFlyOverAtItsNextStepAndTheButtonsChangeThePresetAtOnce) {
    Open();
    Step(10);
    intro->SetGoToEnd(true);
    Step(2);
    EXPECT_FALSE(intro->object().ActiveInHierarchy());
    EXPECT_FALSE(intro->GoToEnd());
    // Still far from the spawn, so the flight was cut short rather than hurried to its end.
    EXPECT_GT(IntroX(), 20);
    EXPECT_TRUE(rig->object().ActiveInHierarchy());

    Settings::SetCameraOption(0);
    // No frame is stepped between the change and the checks, so the stored option and the rig must
    // both change inside the call, even with the intro object inactive.
    intro->ChangeCamera(-1);
    const int32_t last = CameraDatabase::GetAssetCount() - 1;
    EXPECT_EQ(Settings::CameraOption(), last);
    EXPECT_EQ(rig->Yaw(), CameraDatabase::GetAt(last)->Yaw());
    intro->ChangeCamera(1);
    EXPECT_EQ(Settings::CameraOption(), 0);
    EXPECT_EQ(rig->Offset(), CameraDatabase::GetAt(0)->Offset());
    EXPECT_EQ(NewFaults(), 0u);
}

}  // namespace
