// The game put together, as the programs start it.
#include "app/game.h"

#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
