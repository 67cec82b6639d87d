// The game put together, as the programs start it.
#include "app/game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "engine/scene/scene.h"

namespace {

/// The game started on a new data folder of its own, removed at the end; `scene` or `level` as the
/// command line gives them.
class NewGame {
public:
    NewGame(const std::string& scene, const std::string& level = {}) {
        if (!mkdtemp(dir_)) return;
        setenv("BRACKENHOLT_CONTENT", BRACKENHOLT_CONTENT_DIR, 1);
        app::Options options;
        options.dataDir = dir_;
        options.scene = scene;
        options.level = level;
        options.seedGiven = true;
        game_ = std::make_unique<app::Game>(options, clock_, app::Game::Display::Offscreen);
        started_ = game_->Start();
    }
    ~NewGame() {
        if (game_) game_->Close();
        std::filesystem::remove_all(dir_);
    }
    bool Started() const { return started_; }
    app::Game& Game() { return *game_; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock_.Advance(1.0 / 30);
            game_->Frame(false);
        }
    }

private:
    char dir_[32] = "/tmp/brackenholt-game-XXXXXX";
    engine::ManualClock clock_;
    std::unique_ptr<app::Game> game_;
    bool started_ = false;
};

TEST(GameTest, TheServicesArePresentWhateverSceneTheGameStartsIn) {
    NewGame game("Demo");
    ASSERT_TRUE(game.Started());
    game.Frames(3);
    engine::World& world = game.Game().Engine().world();
    ASSERT_NE(world.SceneByName("Demo"), nullptr);
    for (const char* service : {"GameCenterManager", "InternetDateTime", "AdScript", "PopUp"}) {
        bool found = false;
        for (engine::Object* root : world.Persistent().Roots())
            found = found || root->Find(std::string("Services/") + service) || root->Find(service);
        EXPECT_TRUE(found) << service;
    }
}

TEST(GameTest, SendingTheGameToTheBackgroundSavesTheStore) {
    NewGame game("Demo");
    ASSERT_TRUE(game.Started());
    game.Frames(3);
    Ledgerwick::PlayerPrefs::SetInt("totalJumps", 41);
    const std::filesystem::path save = Ledgerwick::PlayerPrefs::FileName();
    std::filesystem::remove(save);
    game.Game().Engine().SetPaused(true);
    EXPECT_TRUE(std::filesystem::exists(save));  // written on the way to the background, not at closing
    game.Game().Engine().SetPaused(false);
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
    NewGame game("", c.level);
    ASSERT_TRUE(game.Started());
    EXPECT_EQ(PrefKeys::ActiveCharacter(), c.character);
    EXPECT_EQ(PrefKeys::CharacterFirstUse(), c.introduction);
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
