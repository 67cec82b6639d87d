// Scene changes through the loading scene: the queue, one loading scene for many requests, progress
// of held-back loads, and the way out when a request cannot be met.
#include <algorithm>

#include "core/level_asset.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/world_database.h"
#include "level/traps/random_sprite.h"
#include "menus/startup/king_loading_speak_loading.h"
#include "menus_fixture.h"

using engine::LoadMode;

TEST_F(MenusTest, ALevelLoadsWithItsBaseBehindOneLoadingScene) {
    ASSERT_NE(eng.world().LoadSceneNow("Mundo"), nullptr);
    LevelAsset level;
    level.SetScene(Utilities::SceneField("Castle"));
    LoadScript::LoadLevel(level);
    // No frame has run since the request, so the queue still holds both entries: the level first,
    // then the base scene that LoadLevel adds by itself.
    ASSERT_EQ(LoadScript::sceneNames.size(), 2u);
    EXPECT_EQ(LoadScript::sceneNames[0].name, "Castle");
    EXPECT_EQ(LoadScript::sceneNames[0].loadSceneMode, LoadMode::Additive);
    EXPECT_EQ(LoadScript::sceneNames[1].name, "LevelBase");
    EXPECT_EQ(LoadScript::sceneNames[1].loadSceneMode, LoadMode::Additive);

    std::vector<float> fills;
    // Thirty frames are one second on the manual clock. The loop ends in the very frame Castle is
    // loaded, so the checks after it describe that frame and not a later one.
    for (int i = 0; i < 30 && !Loaded("Castle"); ++i) {
        Step();
        // The loader exists only while the loading scene is up, so frames before and after it add
        // no sample. By the time it is first seen here it must already have emptied the static
        // queue.
        if (auto* loader = eng.world().FindOfType<LoadScript>()) {
            EXPECT_TRUE(LoadScript::sceneNames.empty());
            fills.push_back(loader->progressBar->fillAmount);
            // Held back, neither may activate before the other.
            EXPECT_EQ(Loaded("Castle"), Loaded("LevelBase"));
        }
    }
    ASSERT_TRUE(Loaded("Castle"));
    EXPECT_TRUE(Loaded("LevelBase"));
    // The loading screen goes in the frame the level comes in: no frame draws it over the level.
    EXPECT_FALSE(Loaded("loadScene"));
    // An empty list would pass as sorted and has no last element to read, so this has to stop the
    // test first.
    ASSERT_FALSE(fills.empty());
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    EXPECT_FLOAT_EQ(fills.back(), 1.0f);

    // Extra frames give a second loading scene, one per queued request, time to show up in the
    // activation list.
    Step(3);
    EXPECT_EQ(std::count(activated.begin(), activated.end(), "loadScene"), 1);
    // Both requests are additive, yet the list must be exact, so Mundo has to be gone as well as
    // the loading scene.
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Castle", "LevelBase"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(MenusTest, TheBarShowsTheMeanProgressAndFillsOnlyWhenEveryLoadIsReady) {
    ASSERT_NE(eng.world().LoadSceneNow("Mundo"), nullptr);
    engine::Object& o = engine::Object::Create("Loader");
    auto& bar = o.Add<engine::widgets::Image>();
    auto& loader = o.Add<LoadScript>();
    loader.SetEnabled(false);  // its own routine stays out of this
    loader.progressBar = &bar;
    // Starts a load that may not activate and hands it to the loader, which then reports on it as
    // if its own routine had asked for it.
    auto hold = [&](const char* scene) {
        auto op = eng.world().LoadSceneAsync(scene, LoadMode::Additive);
        op->allowSceneActivation = false;
        loader.asyncLoad.push_back(op);
    };
    hold("Castle");
    // This frame between the two requests puts Castle one step ahead: after the next one it stands
    // at 0.9 and LevelBase at 0.3.
    Step();
    hold("LevelBase");
    Step();
    ASSERT_FLOAT_EQ(loader.asyncLoad[0]->Progress(), 0.9f);
    ASSERT_FLOAT_EQ(loader.asyncLoad[1]->Progress(), 0.3f);
    EXPECT_FALSE(loader.IsLoadDone());
    loader.UpdateProgressBar();
    // The mean of the two loads: (0.9 + 0.3) / 2 = 0.6.
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.6f);

    Step();
    // LevelBase has now had its second frame, as Castle had when it read 0.9. Done therefore means
    // that every load is ready while still held back, not that it has activated.
    EXPECT_TRUE(loader.IsLoadDone());
    Step(3);
    EXPECT_FALSE(Loaded("Castle"));  // nothing activates until allowed
}

TEST_F(MenusTest, SceneNamesComeFromTheirPaths) {
    struct Case {
        const char* path;
        const char* name;
    };
    // Only what follows the last slash counts, and only the last dot there starts an extension:
    // my.level.yaml keeps its first dot, and the dot in the folder old.scenes cuts nothing.
    for (const Case& c : {Case{"scenes/levels/Castle.yaml", "Castle"}, Case{"Castle.yaml", "Castle"},
                          Case{"scenes/Splash 1.yaml", "Splash 1"}, Case{"my.level.yaml", "my.level"},
                          Case{"old.scenes/Castle", "Castle"}, Case{"", ""}})
        EXPECT_EQ(LoadScript::GetSceneNameFromScenePath(c.path), c.name) << c.path;
    // Indices count from zero in the fixture's build list, so 1 is its second entry. An index past
    // the end gives an empty name.
    EXPECT_EQ(LoadScript::GetSceneNameByBuildIndex(1), "Splash 2");
    EXPECT_EQ(LoadScript::GetSceneNameByBuildIndex(99), "");
}

TEST_F(MenusTest, TheTutorialIsMarkedEnteredAndHasNoCurrentLevel) {
    ASSERT_NE(eng.world().LoadSceneNow("Mundo"), nullptr);
    LevelAsset level;
    level.SetScene(Utilities::SceneField("Castle"));
    // A current level is set first so that the null below proves LoadTutorial cleared it.
    WorldDatabase::SetCurrentLevel(&level);
    LoadScript::LoadTutorial();
    EXPECT_EQ(WorldDatabase::CurrentLevel(), nullptr);
    // Read before any frame runs: the mark is written on the request, not when the tutorial has
    // loaded or been finished.
    EXPECT_EQ(Ledgerwick::PlayerPrefs::GetInt(PrefKeys::LVL_TUTORIALCOMPLETE), 1);
    ASSERT_EQ(LoadScript::sceneNames.size(), 2u);
    EXPECT_EQ(LoadScript::sceneNames[0].name, "Tutorial");
    // Unlike a level, the tutorial is queued as Single, with the base added on top of it, so it
    // has to come first.
    EXPECT_EQ(LoadScript::sceneNames[0].loadSceneMode, LoadMode::Single);
    EXPECT_EQ(LoadScript::sceneNames[1].name, "LevelBase");
    EXPECT_EQ(LoadScript::sceneNames[1].loadSceneMode, LoadMode::Additive);
    ASSERT_TRUE(StepUntilLoaded("Tutorial"));
    Step(2);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Tutorial", "LevelBase"}));
}

TEST_F(MenusTest, TheLoadingSceneShowsATipARemarkAPanelOfTheStoryAndAWarmTint) {
    ASSERT_NE(eng.world().LoadSceneNow("Mundo"), nullptr);
    LoadScript::LoadScene("Tutorial");
    ASSERT_TRUE(StepUntilLoaded("loadScene"));
    auto* loader = eng.world().FindOfType<LoadScript>();
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(loader->textFile, nullptr);
    const auto& tips = loader->textFile->lines;
    EXPECT_GE(tips.size(), 12u);
    // The tip is drawn at random, so the test asks only that it is one of the file's lines.
    EXPECT_NE(std::find(tips.begin(), tips.end(), loader->message->Text()), tips.end());
    EXPECT_EQ(loader->bg->color.a, 1.0f);
    EXPECT_NE(loader->bg->color, (engine::Color{1, 1, 1, 1}));

    auto* king = eng.world().FindOfType<KingLoadingSpeakLoading>();
    ASSERT_NE(king, nullptr);
    ASSERT_GE(king->speaks.size(), 3u);
    int shown = -1, count = 0;
    for (size_t i = 0; i < king->speaks.size(); ++i)
        if (king->speaks[i]->ActiveSelf()) shown = static_cast<int>(i), ++count;
    EXPECT_EQ(count, 1);
    // A choice past the end shows the last remark: with 3 remarks, a choice of 3 gives min(3, 2) =
    // 2.
    EXPECT_EQ(shown, std::min(static_cast<int>(king->chooseSpeak), static_cast<int>(king->speaks.size()) - 1));

    // A panel of the story, drawn from the intro's own.
    auto* story = eng.world().FindOfType<RandomSprite>();
    ASSERT_NE(story, nullptr);
    ASSERT_NE(story->collection, nullptr);
    ASSERT_EQ(story->collection->Length(), 4);
    bool known = false;
    for (int i = 0; i < story->collection->Length(); ++i)
        known = known || story->image->sprite == story->collection->GetAt(i);
    EXPECT_TRUE(known);
    EXPECT_TRUE(StepUntilLoaded("Tutorial"));
}

// A request that cannot be met must not leave the player on the loading screen.
TEST_F(MenusTest, RequestsThatCannotBeMetEndOnTheWorldMap) {
    struct Case {
        const char* what;
        std::vector<LoadScript::SceneToLoad> queue;
        std::vector<std::string> endsWith;
        bool error;
    };
    const std::vector<Case> cases = {
        {"a scene not in the build", {{"Nowhere", LoadMode::Single}}, {"Mundo"}, true},
        {"an empty queue", {}, {"Mundo"}, true},
        {"a scene that cannot be built", {{"Broken", LoadMode::Single}}, {"Mundo"}, true},
        {"a bad name beside a good one",
         {{"Nowhere", LoadMode::Single}, {"Castle", LoadMode::Additive}},
         {"Castle"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        // Each case starts from a scene that none of them ends on, so a Mundo left by the case
        // before cannot pass for this one's result.
        ASSERT_NE(eng.world().LoadSceneNow("Tutorial"), nullptr);
        // The queue is filled by hand and the loading scene asked for directly, which lets a case
        // hold an empty or a bad queue.
        LoadScript::sceneNames = c.queue;
        eng.world().LoadSceneAsync(LoadScript::LOADSCENE_NAME);
        for (int i = 0; i < 30 && !Loaded(c.endsWith[0]); ++i) Step();
        Step(3);
        // With one good name in the queue the bad one is dropped and Castle stands alone; the map
        // is the way out only when nothing could be loaded.
        EXPECT_EQ(LoadedNames(), c.endsWith);
        EXPECT_EQ(!errors.empty(), c.error);
    }
}

// Many draws of the loading tint: each is clearly coloured (a grey has all three channels alike) and
// light enough for the tips, and between them they cover the whole wheel of hues.
TEST(LoadingTint, IsNeverGreyNorDarkAndTakesEveryHue) {
    bool reddest = false, greenest = false, bluest = false;
    for (int i = 0; i < 2000; ++i) {
        const engine::Color c = LoadScript::RandomTint();
        const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
        ASSERT_GE(high, 0.85f) << i;
        ASSERT_LE(high, 1.0f) << i;
        // The spread of the channels is saturation times brightness, so at least 0.35 × 0.85 =
        // 0.2975; the small term allows for float rounding.
        ASSERT_GE(high - low, 0.35f * 0.85f - 1e-4f) << i;
        ASSERT_EQ(c.a, 1.0f);
        // Each flag stands for one sixth of the wheel, spaced evenly: red over green is 300 to 360
        // degrees, green over blue 60 to 120, blue over red 180 to 240. The equality is exact
        // because high and low are copies of the channels.
        reddest |= c.r == high && c.g == low;
        greenest |= c.g == high && c.b == low;
        bluest |= c.b == high && c.r == low;
    }
    EXPECT_TRUE(reddest && greenest && bluest);
}
