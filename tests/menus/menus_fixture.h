#pragma once
// The start-up on the game's own content (templates, sprites, records, and its intro and loading
// scenes) beside bare scenes of the tests' own, with a manual clock at 30 frames a second and a data
// folder of its own for the save store.
#include <gtest/gtest.h>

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
#include "menus/register.h"
#include "menus/startup/load_script.h"
#include "platform/register.h"
#include "services/register.h"
#include "ui/register.h"

class MenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/brackenholt-menus-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        data = dir;
        engine::Folders::SetData(data);
        engine::Config::Set("save_key_prefix", "Test");
        engine::Config::Set("device_id", "0a1b2c3d");
        namespace fs = std::filesystem;
        const fs::path fixtures = fs::path(BRACKENHOLT_TEST_CONTENT) / "menus";
        const fs::path game = fs::path(BRACKENHOLT_TEST_CONTENT) / ".." / ".." / "content";
        const std::string content = data + "/content";
        fs::create_directories(content + "/scenes");
        for (auto& e : fs::directory_iterator(game))
            if (e.path().filename() != "scenes")
                fs::create_symlink(fs::absolute(e.path()), fs::path(content) / e.path().filename());
        for (auto& e : fs::directory_iterator(fixtures))
            fs::copy_file(e.path(), fs::path(content) / "scenes" / e.path().filename());
        for (const char* s : {"hq.yaml", "loadScene.yaml"})
            fs::copy_file(game / "scenes" / s, content + "/scenes/" + s);
        engine::Folders::SetContent(content);
        engine::Assets::SetRoot(content);
        window = engine::render::Window::Open({160, 90, "test", false});
        ASSERT_NE(window, nullptr);
        engine::RegisterRenderTypes();
        engine::RegisterWidgetTypes();
        RegisterCoreTypes();
        RegisterServiceTypes();
        ui::RegisterUiTypes();
        menus::RegisterMenuTypes();
        platform::InstallPlatform(eng);
        engine::InstallWidgets(eng);
        engine::SceneLoader::Install(eng.world());
        std::vector<std::string> build;
        for (const char* s :
             {"Splash 1", "Splash 2", "hq", "loadScene", "Mundo", "Tutorial", "LevelBase", "Castle", "Broken"})
            build.push_back(std::string("scenes/") + s + ".yaml");
        eng.world().SetBuild(build);
        engine::render::Screen::SetSize(1280, 720);
        engine::Input::ReleaseAll();
        engine::Time::SetTimeScale(1);
        engine::Random::Seed(11);
        LoadScript::sceneNames.clear();
        eng.world().sceneLoaded.Add([this](engine::Scene& s, engine::LoadMode) { activated.push_back(s.Name()); });
        logId = engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::RemoveLogListener(logId);
        eng.Shutdown();
        engine::Assets::ClearCache();
        window.reset();
        std::filesystem::remove_all(data);
    }

    /// Frames of 1/30 s.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::BeginFrame();
            clock.Advance(1.0 / 30.0);
            eng.Frame(false);
        }
    }
    void Seconds(double s) { Step(static_cast<int>(s * 30 + 0.5)); }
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

    std::string data;
    std::unique_ptr<engine::render::Window> window;
    engine::ManualClock clock;
    engine::Engine eng{clock};
    /// Every scene activation, in order.
    std::vector<std::string> activated;
    std::vector<std::string> errors;
    int logId = 0;
};
