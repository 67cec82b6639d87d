// Dressing a level by its mood and weather: the templates a mood resolves to, the weather particle and
// its clouds, the drifting clouds, the storm and its flashes, and the props by quality.
#include <gtest/gtest.h>

#include "core/level_asset.h"
#include "core/settings.h"
#include "engine/render/render_system.h"
#include "level/dressing/chapter_dressing.h"
#include "level/dressing/level_mood.h"
#include "level/dressing/level_setup.h"
#include "scenery_fixture.h"

namespace {

// SettingIndex takes a level and the number of sets, here 6, so valid results run from 0 to 5.
// Character 0 uses settings 0 to 2 by chapter and each later character starts one further on, so
// character 2 gives 4. Character 4, and character 0 at chapter 7, lie past the end and both give
// 5.
TEST(ChapterDressingTest, EachChapterHasItsSettingInTheMapsOrder) {
    struct Case {
        int character, chapter, setting;
    };
    // The Knight's three chapters, then one for each of the others; past the last set, the last.
    for (Case c : {Case{0, 0, 0}, Case{0, 1, 1}, Case{0, 2, 2}, Case{1, 0, 3}, Case{2, 0, 4}, Case{3, 0, 5},
                   Case{4, 0, 5}, Case{0, 7, 5}}) {
        LevelAsset level;
        level.character = c.character;
        level.chapter = c.chapter;
        EXPECT_EQ(ChapterDressing::SettingIndex(&level, 6), c.setting) << c.character << "/" << c.chapter;
    }
    EXPECT_EQ(ChapterDressing::SettingIndex(nullptr, 6), 0) << "the tutorial stands on the king's road";
    // With no sets there is no valid index, so even the tutorial's null level gives -1 instead of
    // 0.
    EXPECT_EQ(ChapterDressing::SettingIndex(nullptr, 0), -1);
}

// Every template gets a path of its own, so a wrong pick shows by name which field was used.
// LevelMood needs only this data, without a scene.
TEST(LevelMoodTest, EachMoodResolvesToItsLightCloudsAndBackground) {
    GameplayData d;
    d.MorningLight = {"ML"}, d.NoonLight = {"NL"}, d.DuskLight = {"DL"}, d.NightLight = {"XL"}, d.BonusLight = {"BL"};
    d.RegularClouds = {"regular"}, d.DuskClouds = {"dusk"}, d.NightClouds = {"night"}, d.GoldenClouds = {"golden"};
    d.DayRainClouds = {"day rain"}, d.NightRainClouds = {"night rain"};
    d.MorningBackground = {"MB"}, d.NoonBackground = {"NB"}, d.DuskBackground = {"DB"}, d.NightBackground = {"XB"};
    d.BonusBackground = {"BB"};
    struct Case {
        LevelMoodType mood;
        bool rain;
        const char *light, *clouds, *background;
    };
    // Rain changes the clouds of Morning and Night only: Noon, Dusk and Bonus are listed with rain
    // on and still keep their own. The cast value 5 matches none of the moods listed and must give
    // empty paths, not those of a neighbouring mood.
    const Case cases[] = {
        {LevelMoodType::Morning, false, "ML", "regular", "MB"}, {LevelMoodType::Morning, true, "ML", "day rain", "MB"},
        {LevelMoodType::Noon, true, "NL", "regular", "NB"},     {LevelMoodType::Dusk, true, "DL", "dusk", "DB"},
        {LevelMoodType::Night, false, "XL", "night", "XB"},     {LevelMoodType::Night, true, "XL", "night rain", "XB"},
        {LevelMoodType::Bonus, true, "BL", "golden", "BB"},     {static_cast<LevelMoodType>(5), false, "", "", ""},
    };
    for (const Case& c : cases) {
        const LevelMood m(c.mood, c.rain, &d);
        EXPECT_EQ(m.Light().path, c.light) << static_cast<int>(c.mood) << " rain " << c.rain;
        EXPECT_EQ(m.Clouds().path, c.clouds) << static_cast<int>(c.mood) << " rain " << c.rain;
        EXPECT_EQ(m.Background().path, c.background) << static_cast<int>(c.mood) << " rain " << c.rain;
    }
    // Null data gives a template that tests false, so callers can ask for one without checking the
    // data first.
    EXPECT_FALSE(LevelMood(LevelMoodType::Noon, false, nullptr).Light());
}

// Works on the "Dressing" scene and its LevelSetup. A test fills in the preview, lets one frame
// dress the scene, then reads the lists the setup keeps of what it added and looks up the objects
// by path.
class DressingTest : public SceneryTest {
protected:
    void SetUp() override {
        Open({"Dressing"});
        Load();
    }
    void Load() {
        ASSERT_NE(eng.world().LoadSceneNow("Dressing"), nullptr);
        // The pointer belongs to the scene just loaded, so it is looked up again after each load;
        // one kept from an earlier load would not show the new scene's state.
        setup = Find("Setup")->Get<LevelSetup>();
        ASSERT_NE(setup, nullptr);
    }
    /// Dresses by the preview at the next frame.
    void Dress(LevelMoodType mood, std::array<bool, 3> particles, bool storm = false, float chance = 30) {
        // A fresh LevelDressing replaces the previous preview, so nothing from an earlier call
        // carries over into the fields left unset here.
        setup->preview = LevelDressing{};
        setup->preview->mood = mood;
        setup->preview->allowedParticles = particles;
        setup->preview->storm = storm;
        setup->thunderChance = chance;
        // Enabling comes after the preview and the thunder chance are in place, because the frame
        // stepped next dresses from them.
        setup->SetEnabled(true);
        Step();
    }
    // Gives the first cloud's name, or an empty string when there are no clouds or the first
    // reference is gone. The emptiness test must come first, as it guards the index.
    std::string CloudKind() const {
        return setup->addClouds.empty() || !setup->addClouds[0] ? "" : setup->addClouds[0]->Name();
    }
    LevelSetup* setup = nullptr;
};

TEST_F(DressingTest, RainOnAMorningBringsRainCloudsAndOneRainParticle) {
    // The second flag allows rain. With it alone set, the choice of particle has one outcome, so
    // the test can name it.
    Dress(LevelMoodType::Morning, {false, true, false});
    ASSERT_EQ(setup->addedParticles.size(), 1u);
    EXPECT_EQ(setup->addedParticles[0]->Name(), "Rain");
    EXPECT_EQ(setup->addedParticles[0]->Parent(), Find("Dressing/Particles"));
    EXPECT_EQ(CloudKind(), "DayRainClouds");
    EXPECT_NE(Find("Dressing/Lights/MorningLight"), nullptr);
    EXPECT_NE(Find("Dressing/Backgrounds/MorningBackground"), nullptr);
}

// The particle and the clouds are decided apart: rain still falls at noon, but only the morning
// and night clouds have a rainy kind.
TEST_F(DressingTest, RainOnANoonKeepsRegularClouds) {
    Dress(LevelMoodType::Noon, {false, true, false});
    EXPECT_EQ(setup->addedParticles.size(), 1u);
    EXPECT_EQ(CloudKind(), "RegularClouds");
}

TEST_F(DressingTest, NoAllowedWeatherGivesDryCloudsAndNoParticle) {
    // The night has a rainy kind of cloud, so getting the plain one shows that no rain was assumed
    // when nothing is allowed.
    Dress(LevelMoodType::Night, {false, false, false});
    EXPECT_TRUE(setup->addedParticles.empty());
    EXPECT_EQ(CloudKind(), "NightClouds");
}

TEST_F(DressingTest, ThreeCloudsDriftLeftAndTheOneTooFarAwayComesBackAhead) {
    Dress(LevelMoodType::Dusk, {true, false, true});
    ASSERT_EQ(setup->addClouds.size(), 3u);
    // The third starts 1240 to the left of the reference, too far: back at the reference + 500.
    const float dt = 1.0f / 30;
    // Dress has stepped a single frame, so each cloud has drifted once: 2.5 / 30 is about 0.083,
    // which takes the first from 150 to 149.917.
    EXPECT_NEAR(setup->addClouds[0]->transform().LocalPosition().x, 150 - 2.5f * dt, 1e-3);
    EXPECT_NEAR(setup->addClouds[1]->transform().LocalPosition().x, -470 - 2.5f * dt, 1e-3);
    // Compared exactly: the cloud that wraps is set down at its new place and does not drift as
    // well in that frame.
    EXPECT_EQ(setup->addClouds[2]->transform().LocalPosition(), LevelSetup::referencePoint + glm::vec3(500, 0, 0));
    // The middle one reaches the far left in 152 s at 2.5 a second, and wraps.
    Seconds(153);
    // Without the wrap it would stand near -470 - 2.5 * 153, about -852, so a place beyond 600 can
    // only come from the jump ahead. The bound leaves room for the drift since.
    EXPECT_GT(setup->addClouds[1]->transform().LocalPosition().x, 600);
}

TEST_F(DressingTest, OnlyAStormyNightStorms) {
    struct Case {
        LevelMoodType mood;
        bool storm;
        float chance;
        bool storms;
    };
    // Chances of 100 and 0 take the luck out of the draw. The rows then drop one condition at a
    // time: the chance, the storm flag, and the night itself.
    for (const Case c : {Case{LevelMoodType::Night, true, 100, true}, Case{LevelMoodType::Night, true, 0, false},
                         Case{LevelMoodType::Night, false, 100, false}, Case{LevelMoodType::Noon, true, 100, false},
                         Case{LevelMoodType::Dusk, true, 100, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mood));
        // The scene is loaded anew for each case, so the bolts and the cloud speed checked below
        // come from this case alone.
        Load();
        Dress(c.mood, {false, true, false}, c.storm, c.chance);
        EXPECT_EQ(setup->Storming(), c.storms);
        EXPECT_EQ(setup->thundrParticles.size(), c.storms ? 3u : 0u);
        EXPECT_NEAR(setup->cloudSpeed, c.storms ? 1.25f : 1.0f, 1e-6);
        // The end of a level holds the flashes and its replay lets them resume, only where a storm was drawn.
        setup->SetThunderAllowed(false);
        // Allowing thunder again must not start it where no storm was drawn: in the dry cases the
        // flag stays false even after this call.
        setup->SetThunderAllowed(true);
        EXPECT_EQ(setup->ThunderAllowed(), c.storms);
    }
}

TEST_F(DressingTest, AStormFlashesWithinNineSecondsAndTheFlashFadesOnRealTime) {
    Dress(LevelMoodType::Night, {false, true, false}, true, 100);
    auto* image = Find("Dressing/Flash/Image")->Get<engine::widgets::Image>();
    int frames = 0;
    // The cap of 300 frames is ten seconds at 30 a second, so a storm that never flashes fails the
    // assertion below instead of looping for ever.
    while (image->color.a == 0 && frames < 30 * 10) {
        Step();
        ++frames;
    }
    ASSERT_GT(image->color.a, 0);
    // The first flash keeps at least two seconds' distance from the dressing: 60 frames, less one
    // for the frame on which the wait ends.
    EXPECT_GE(frames, 30 * 2 - 1);
    // A bolt plays where the flash put it: far behind the run.
    int playing = 0;
    for (auto& p : setup->thundrParticles)
        if (p->IsPlaying()) {
            ++playing;
            EXPECT_GE(p->transform().Position().z, 100);
        }
    EXPECT_EQ(playing, 1);
    // Paused, the flash still fades away; the next one waits for it.
    engine::Time::SetTimeScale(0);
    // Only real time passes here. A fade that ran on game time would stand still at scale 0 and
    // leave the image visible.
    Seconds(5);
    EXPECT_EQ(image->color.a, 0);
    EXPECT_FALSE(setup->ThunderAllowed());
}

TEST_F(DressingTest, QualityShowsTreesAlwaysBushesRocksAndWeatherFromNormalWallsAndTentsAtHigh) {
    Dress(LevelMoodType::Morning, {true, false, false});
    struct Case {
        Quality q;
        bool bushes, high;
    };
    // The cases climb from Low to High on the same dressed scene, so props hidden at Low must also
    // come back later.
    for (const Case c :
         {Case{Quality::Low, false, false}, Case{Quality::Normal, true, false}, Case{Quality::High, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.q));
        Settings::SetQualityOption(c.q);
        // Storing the option is followed by an explicit call that applies it to the props already
        // standing.
        setup->SetQualityssets();
        EXPECT_TRUE(Find("Props/Trees")->ActiveSelf());
        EXPECT_EQ(Find("Props/Bushes")->ActiveSelf(), c.bushes);
        EXPECT_EQ(Find("Props/Rocks")->ActiveSelf(), c.bushes);
        // The particle is switched off at Low, not removed: the list still holds it, so Normal can
        // show it again.
        EXPECT_EQ(setup->addedParticles[0]->ActiveSelf(), c.bushes);
        EXPECT_EQ(Find("Props/WallBricks")->ActiveSelf(), c.high);
        EXPECT_EQ(Find("Props/Tents")->ActiveSelf(), c.high);
        // The engine's quality level is the enum's own number, so the order of Quality's values
        // matters to the renderer too.
        EXPECT_EQ(engine::render::RenderSystem::GetQuality(), static_cast<int>(c.q));
    }
}

}  // namespace
