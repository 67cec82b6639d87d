// The game put together, as the programs start it.
#include "app/game.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "engine/scene/scene.h"

namespace {

TEST(GameTest, TheServicesArePresentWhateverSceneTheGameStartsIn) {
    char dir[] = "/tmp/brackenholt-game-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    setenv("BRACKENHOLT_CONTENT", BRACKENHOLT_CONTENT_DIR, 1);
    app::Options options;
    options.dataDir = dir;
    options.scene = "Demo";
    options.seedGiven = true;
    engine::ManualClock clock;
    app::Game game(options, clock, app::Game::Display::Offscreen);
    ASSERT_TRUE(game.Start());
    for (int i = 0; i < 3; ++i) {
        clock.Advance(1.0 / 30);
        game.Frame(false);
    }
    engine::World& world = game.Engine().world();
    ASSERT_NE(world.SceneByName("Demo"), nullptr);
    for (const char* service : {"GameCenterManager", "InternetDateTime", "AdScript", "PopUp"}) {
        bool found = false;
        for (engine::Object* root : world.Persistent().Roots())
            found = found || root->Find(std::string("Services/") + service) || root->Find(service);
        EXPECT_TRUE(found) << service;
    }
    game.Close();
    std::filesystem::remove_all(dir);
}

TEST(GameTest, SendingTheGameToTheBackgroundSavesTheStore) {
    char dir[] = "/tmp/brackenholt-game-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    setenv("BRACKENHOLT_CONTENT", BRACKENHOLT_CONTENT_DIR, 1);
    app::Options options;
    options.dataDir = dir;
    options.scene = "Demo";
    options.seedGiven = true;
    engine::ManualClock clock;
    app::Game game(options, clock, app::Game::Display::Offscreen);
    ASSERT_TRUE(game.Start());
    for (int i = 0; i < 3; ++i) {
        clock.Advance(1.0 / 30);
        game.Frame(false);
    }
    Ledgerwick::PlayerPrefs::SetInt("totalJumps", 41);
    const std::filesystem::path save = Ledgerwick::PlayerPrefs::FileName();
    std::filesystem::remove(save);
    game.Engine().SetPaused(true);
    EXPECT_TRUE(std::filesystem::exists(save));  // written on the way to the background, not at closing
    game.Engine().SetPaused(false);
    game.Close();
    std::filesystem::remove_all(dir);
}

// A level started on a new save plays its character, introduced already unless this is his very first
// level. (The save store lives once per process, so each case is a test of its own.)
struct LevelStart {
    const char* level;
    int character;
    bool introduction;
};
class LevelStartTest : public ::testing::TestWithParam<LevelStart> {};

TEST_P(LevelStartTest, IsPlayedAsThroughTheChapters) {
    const LevelStart c = GetParam();
    char dir[] = "/tmp/brackenholt-game-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    setenv("BRACKENHOLT_CONTENT", BRACKENHOLT_CONTENT_DIR, 1);
    app::Options options;
    options.dataDir = dir;
    options.level = c.level;
    options.seedGiven = true;
    engine::ManualClock clock;
    app::Game game(options, clock, app::Game::Display::Offscreen);
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(PrefKeys::ActiveCharacter(), c.character);
    EXPECT_EQ(PrefKeys::CharacterFirstUse(), c.introduction);
    game.Close();
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStartTest,
                         ::testing::Values(LevelStart{"w1c1c0l3", 1, false}, LevelStart{"w1c1c0l1", 1, true},
                                           LevelStart{"w1c3c0l9", 3, false}),
                         [](const auto& info) { return std::string(info.param.level); });

}  // namespace

#include "app/register.h"
#include "engine/assets/assets.h"
#include "engine/core/folders.h"
#include "engine/scene/loader.h"

namespace {

// Every scene of the build and every template, with every asset they name: built as the game builds
// them, so any content mistake fails here with its file and line.
TEST(ContentTest, EverySceneAndTemplateBuilds) {
    char dir[] = "/tmp/brackenholt-content-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    engine::Folders::SetData(dir);
    engine::Folders::SetContent(BRACKENHOLT_CONTENT_DIR);
    engine::Assets::SetRoot(BRACKENHOLT_CONTENT_DIR);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::ManualClock clock;
    engine::Engine eng(clock);
    app::RegisterTypes();
    auto platform = app::InstallSystems(eng, 320, 180, true);
    ASSERT_NE(platform, nullptr);
    engine::SceneLoader::Install(eng.world());
    YAML::Node list = engine::SceneLoader::File("build.yaml")["scenes"];
    ASSERT_TRUE(list && list.IsSequence());
    int built = 0;
    for (auto n : list) {
        const std::string path = n.as<std::string>();
        try {
            auto scene = engine::SceneLoader::Build(std::filesystem::path(path).stem().string(), path, built);
            EXPECT_NE(scene, nullptr) << path;
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        ++built;
    }
    EXPECT_GE(built, 10);
    // And every template, spawned as the game spawns them, with its defaults: in the tutorial, whose
    // objects its lessons reach.
    eng.world().SetBuild({"scenes/Tutorial.yaml"});
    ASSERT_NE(eng.world().LoadSceneNow("Tutorial"), nullptr);
    int spawned = 0;
    for (const std::string& file : engine::SceneLoader::List("templates")) {
        std::string name = file.substr(std::string("templates/").size());
        name = name.substr(0, name.size() - std::string(".yaml").size());
        EXPECT_NE(engine::SceneLoader::Spawn(engine::Template{name}), nullptr) << name;
        ++spawned;
    }
    EXPECT_GE(spawned, 20);
    eng.Shutdown();
    platform.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
