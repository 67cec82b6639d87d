// The options panel in a level's pause: it takes the menu's place, its controls switch lays the
// level's buttons out mirrored, its quality goes through the level's dressing, and a resume puts it away.
#include "core/settings.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "level_fixture.h"

namespace {

// Drives the options panel inside a paused level through the real buttons of the LevelBase scene.
// Each test starts a level, begins the run, pauses through Flow and presses buttons by their scene
// path. The results are read from the settings, the HUD's layout, the renderer and the main
// camera. PauseButton(true) works as a toggle here, so a second call resumes.
class PauseOptionsTest : public LevelTest {
protected:
    engine::Scene& Base() { return *game_->Engine().world().SceneByName("LevelBase"); }
    engine::Object& At(const std::string& path) {
        engine::Object* o = Base().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // Presses the widget directly, with no pointer involved, then steps a frame so the level can
    // react before anything is checked.
    void Press(const std::string& path) {
        auto* b = At(path).Get<engine::widgets::Button>();
        ASSERT_NE(b, nullptr) << path;
        b->Press();
        Step();
    }
    // The left edge on the canvas, which shows where the button really lies after a new layout.
    float PauseButtonX() { return At("HUD/TopBar/Pause").Get<engine::widgets::RectTransform>()->CanvasRect().min.x; }
    static constexpr const char* kGrid = "HUD/PauseScreen/Options/OptionsPanel/Grid/";
};

// The second press of Controls must bring the button back to within half a unit of where it began,
// so the mirroring leaves no drift.
TEST_F(PauseOptionsTest, ControlsChangedInThePauseLayTheLevelOutAgain) {
    StartLevel("w1c0c0l1");
    BeginRun();
    Seconds(1);
    Flow().PauseButton(true);
    Step();
    const float before = PauseButtonX();
    Press("HUD/PauseScreen/Panel1/Options");
    EXPECT_FALSE(At("HUD/PauseScreen/Panel1").ActiveSelf());
    EXPECT_TRUE(At("HUD/PauseScreen/Options").ActiveInHierarchy());

    Press(std::string(kGrid) + "Controls");
    Step();
    EXPECT_TRUE(Settings::InvertedControls());
    EXPECT_GT(PauseButtonX(), before + 300) << "the pause button went to the other corner";
    Press(std::string(kGrid) + "Controls");
    Step();
    EXPECT_FALSE(Settings::InvertedControls());
    EXPECT_NEAR(PauseButtonX(), before, 0.5f);

    // Back to the menu, and a resume puts every panel away.
    Press("HUD/PauseScreen/Options/Back");
    EXPECT_TRUE(At("HUD/PauseScreen/Panel1").ActiveSelf());
    // The options are opened again so that the resume meets them open and has to close them
    // itself, without passing through Back.
    Press("HUD/PauseScreen/Panel1/Options");
    Flow().PauseButton(true);
    Step();
    EXPECT_FALSE(At("HUD/PauseScreen/Options").ActiveSelf());
    EXPECT_FALSE(At("HUD/PauseScreen/Panel1").ActiveSelf());
    EXPECT_EQ(NewFaults(), 0u);
}

// Quality is set to Normal before the level starts, so the first press is sure to land on High.
// That gives render quality 2 with post-processing on; the next press gives 1 with it off.
TEST_F(PauseOptionsTest, QualityChangedInThePauseDressesTheLevel) {
    Settings::SetQualityOption(Quality::Normal);
    StartLevel("w1c0c0l1");
    BeginRun();
    Flow().PauseButton(true);
    Step();
    Press("HUD/PauseScreen/Panel1/Options");
    Press(std::string(kGrid) + "Quality");
    EXPECT_EQ(Settings::QualityOption(), Quality::High);
    EXPECT_EQ(engine::render::RenderSystem::GetQuality(), 2);
    EXPECT_TRUE(engine::render::Camera::Main()->postProcessing);
    Press(std::string(kGrid) + "Quality");
    EXPECT_EQ(engine::render::RenderSystem::GetQuality(), 1);
    EXPECT_FALSE(engine::render::Camera::Main()->postProcessing);
    EXPECT_EQ(NewFaults(), 0u);
}

}  // namespace
