#pragma once
// The start-up on the game's own content (templates, sprites, records, and its intro and loading
// scenes) beside bare scenes of the tests' own, with a manual clock at 30 frames a second and a data
// folder of its own for the save store.
#include <filesystem>
#include <string>
#include <vector>

#include "core/player_prefs.h"
#include "core/register.h"
#include "engine/assets/assets.h"
#include "engine/core/config.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/register.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/loader.h"
#include "engine/time/time.h"
#include "engine/widgets/register.h"
#include "game_content_fixture.h"
#include "level/register.h"
#include "menus/register.h"
#include "menus/startup/load_script.h"
#include "platform/register.h"
#include "services/register.h"
#include "ui/register.h"

class MenusTest : public GameContentTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        std::vector<fs::path> scenes;
        for (auto& e : fs::directory_iterator(Fixture("menus"))) scenes.push_back(e.path());
        for (const char* s : {"hq.yaml", "loadScene.yaml"}) scenes.push_back(GameContent() / "scenes" / s);
        MakeContent("menus", scenes);
        RegisterCoreTypes();
        RegisterServiceTypes();
        ui::RegisterUiTypes();
        menus::RegisterMenuTypes();
        level::RegisterLevelTypes();  // the loading scene's random story panel
        platform::InstallPlatform(eng);
        engine::InstallWidgets(eng);
        std::vector<std::string> build;
        for (const char* s :
             {"Splash 1", "Splash 2", "hq", "loadScene", "Mundo", "Tutorial", "LevelBase", "Castle", "Broken"})
            build.push_back(std::string("scenes/") + s + ".yaml");
        eng.world().SetBuild(build);
        engine::Random::Seed(11);
        LoadScript::sceneNames.clear();
        eng.world().sceneLoaded.Add([this](engine::Scene& s, engine::LoadMode) { activated.push_back(s.Name()); });
        logId = engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::RemoveLogListener(logId);
        GameContentTest::TearDown();
    }

    /// Frames until the scene is loaded, at most `limit` of them; false when it never comes.
    bool StepUntilLoaded(const std::string& scene, int limit = 120) {
        for (int i = 0; i < limit; ++i) {
            if (Loaded(scene)) return true;
            Step();
        }
        return Loaded(scene);
    }
    bool Loaded(const std::string& scene) {
        engine::Scene* s = eng.world().SceneByName(scene);
        return s && s->IsLoaded();
    }
    std::string Active() {
        engine::Scene* s = eng.world().ActiveScene();
        return s ? s->Name() : std::string();
    }
    std::vector<std::string> LoadedNames() {
        std::vector<std::string> out;
        for (engine::Scene* s : eng.world().LoadedScenes())
            if (s->BuildIndex() >= 0) out.push_back(s->Name());
        return out;
    }

    /// Every scene activation, in order.
    std::vector<std::string> activated;
    std::vector<std::string> errors;
    int logId = 0;
};
