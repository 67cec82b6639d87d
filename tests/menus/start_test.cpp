// The start: the splashes and where they lead, the intro's taps and end, the first-run options.
#include <filesystem>
#include <optional>

#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/settings.h"
#include "engine/render/render_system.h"
#include "engine/widgets/image.h"
#include "menus/startup/generate_settings.h"
#include "menus/startup/hq_button_script.h"
#include "menus/startup/splash_script.h"
#include "menus_fixture.h"

using Ledgerwick::PlayerPrefs;

struct SplashCase {
    const char* name;
    const char* splash;
    std::optional<int> tutorial;  // the stored "stgComplt0"
    const char* next;
    std::optional<int> tutorialAfter;
};

void PrintTo(const SplashCase& c, std::ostream* os) { *os << c.name; }

// One case a test: a splash's held-back load outlives a scene replaced by hand and would hold back the
// next case's loads.
class SplashTest : public MenusTest, public ::testing::WithParamInterface<SplashCase> {};

TEST_P(SplashTest, FadesThenLeadsOnPassingTheIntroOnceTheTutorialWasEntered) {
    const SplashCase& c = GetParam();
    if (c.tutorial) PlayerPrefs::SetInt(PrefKeys::LVL_TUTORIALCOMPLETE, *c.tutorial);
    ASSERT_NE(eng.world().LoadSceneNow(c.splash), nullptr);
    auto* splash = eng.world().FindOfType<SplashScript>();
    ASSERT_NE(splash, nullptr);
    Step();
    EXPECT_EQ(PlayerPrefs::HasKey(PrefKeys::LVL_TUTORIALCOMPLETE), c.tutorialAfter.has_value());
    if (c.tutorialAfter) EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::LVL_TUTORIALCOMPLETE), *c.tutorialAfter);
    // A second of splash: the cover clears in half a second and comes back in the next.
    Seconds(0.5);
    EXPECT_LT(splash->_image->Fade().a, 0.1f);
    Seconds(0.6);
    EXPECT_TRUE(activated.empty()) << "the next scene came before the cover was back";
    EXPECT_NEAR(splash->_image->Fade().a, 1.0f, 0.15f);
    Seconds(0.3);
    ASSERT_FALSE(activated.empty());
    EXPECT_EQ(activated[0], c.next);
}

INSTANTIATE_TEST_SUITE_P(Splashes, SplashTest,
                         ::testing::Values(
                             // No bypass: the key is not even read.
                             SplashCase{"FirstToSecond", "Splash 1", std::nullopt, "Splash 2", std::nullopt},
                             // Never entered: the read stores -1.
                             SplashCase{"NeverEnteredToIntro", "Splash 2", std::nullopt, "hq", -1},
                             SplashCase{"NotEnteredToIntro", "Splash 2", -1, "hq", -1},
                             SplashCase{"EnteredPastIntro", "Splash 2", 0, "loadScene", 0},
                             SplashCase{"DonePastIntro", "Splash 2", 1, "loadScene", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

class IntroTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        ASSERT_NE(eng.world().LoadSceneNow("hq"), nullptr);
        Step();
        skip = eng.world().FindOfType<HQButtonScript>();
        ASSERT_NE(skip, nullptr);
        hint = eng.world().ActiveScene()->Find("Canvas/Hint");
        ASSERT_NE(hint, nullptr);
    }
    /// A finger pressed and lifted in the middle of the screen, where the panels are.
    void Tap() {
        engine::Input::FingerDown(0, {640, 360});
        Step();
        engine::Input::FingerUp(0);
        Step();
    }
    HQButtonScript* skip = nullptr;
    engine::Object* hint = nullptr;
};

TEST_F(IntroTest, OneTapShowsTheHintForTwoSecondsThenTheCountStartsAgain) {
    EXPECT_FALSE(hint->ActiveSelf());
    Tap();
    EXPECT_TRUE(hint->ActiveSelf());
    EXPECT_EQ(skip->taps, 1);
    Seconds(1.6);
    EXPECT_TRUE(hint->ActiveSelf());
    Seconds(0.4);
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_EQ(skip->taps, 0);
    EXPECT_FALSE(skip->hq);
    EXPECT_TRUE(LoadScript::sceneNames.empty());

    // The next tap counts as a first one again.
    Tap();
    EXPECT_TRUE(hint->ActiveSelf());
    EXPECT_TRUE(LoadScript::sceneNames.empty());
}

TEST_F(IntroTest, ASecondTapWithinTwoSecondsGoesToTheWorldMap) {
    Tap();
    Seconds(1.5);
    EXPECT_TRUE(LoadScript::sceneNames.empty());
    Tap();
    ASSERT_EQ(LoadScript::sceneNames.size(), 1u);
    EXPECT_EQ(LoadScript::sceneNames[0].name, "Mundo");
    EXPECT_FALSE(skip->hq);
    EXPECT_TRUE(StepUntilLoaded("Mundo"));
    EXPECT_EQ(std::count(activated.begin(), activated.end(), "loadScene"), 1);
}

TEST_F(IntroTest, TheStripEndsOnTheWorldMap) {
    // Four panels of 2.8 s, then a second's pause.
    Seconds(11);
    EXPECT_FALSE(Loaded("loadScene"));
    EXPECT_TRUE(StepUntilLoaded("Mundo", 90));
}

class SettingsTest : public MenusTest {
protected:
    void Start() {
        engine::Object& o = engine::Object::Create("Options");
        o.Add<GenerateSettings>();
        Step();
    }
};

TEST_F(SettingsTest, AFirstStartWritesTheDefaultsAndSavesTheCameraOption) {
    ASSERT_NE(eng.world().LoadSceneNow("Mundo"), nullptr);
    engine::render::RenderSystem::SetQuality(0);
    eng.SetTargetFrameRate(60);
    Start();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SETNGS_CAMERA), 0);
    EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::SETNGS_CAMERA));
    EXPECT_EQ(Settings::QualityOption(), Quality::High);
    // High quality is what turns the cameras' finishing look on.
    EXPECT_EQ(engine::render::RenderSystem::GetQuality(), static_cast<int>(engine::render::Quality::High));
    EXPECT_EQ(eng.TargetFrameRate(), 30);
    bool saved = false;
    for (auto& e : std::filesystem::recursive_directory_iterator(data))
        saved = saved || e.path().filename() == "SaveData";
    EXPECT_TRUE(saved);
}

TEST_F(SettingsTest, ALaterStartKeepsAndAppliesTheStoredOptions) {
    ASSERT_NE(eng.world().LoadSceneNow("Mundo"), nullptr);
    PlayerPrefs::SetInt(PrefKeys::SETNGS_CAMERA, 2);
    Settings::SetQualityOption(Quality::Low);
    engine::render::RenderSystem::SetQuality(2);
    Start();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SETNGS_CAMERA), 2);
    EXPECT_EQ(Settings::QualityOption(), Quality::Low);
    EXPECT_EQ(engine::render::RenderSystem::GetQuality(), static_cast<int>(engine::render::Quality::Low));
    EXPECT_EQ(eng.TargetFrameRate(), 30);
}
