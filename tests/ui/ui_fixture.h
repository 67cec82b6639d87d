#pragma once
// The interface kit on the game's own content: its templates, sprites and records, a widgets' system on
// a 1280x720 screen, a manual clock at 30 frames a second, and a data folder of its own for the stock.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "engine/assets/assets.h"
#include "engine/core/config.h"
#include "engine/core/fault.h"
#include "engine/core/folders.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/register.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/loader.h"
#include "engine/time/time.h"
#include "engine/widgets/register.h"
#include "engine/widgets/widget_system.h"
#include "ui/register.h"

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/brackenholt-ui-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        data = dir;
        engine::Folders::SetData(data);
        engine::Config::Set("save_key_prefix", "Test");
        engine::Config::Set("device_id", "0a1b2c3d");
        // The game's content (templates, sprites, records) beside two bare scenes of the tests' own.
        namespace fs = std::filesystem;
        const fs::path game = fs::path(BRACKENHOLT_TEST_CONTENT) / ".." / ".." / "content";
        const std::string content = data + "/content";
        fs::create_directories(content + "/scenes");
        for (auto& e : fs::directory_iterator(game))
            if (e.path().filename() != "scenes")
                fs::create_symlink(fs::absolute(e.path()), fs::path(content) / e.path().filename());
        for (const char* s : {"first.yaml", "second.yaml", "pages.yaml"})
            fs::copy_file(fs::path(BRACKENHOLT_TEST_CONTENT) / "ui" / s, content + "/scenes/" + s);
        engine::Folders::SetContent(content);
        engine::Assets::SetRoot(content);
        // Sprites need a GL context; the window is never drawn to.
        window = engine::render::Window::Open({160, 90, "test", false});
        ASSERT_NE(window, nullptr);
        engine::RegisterRenderTypes();
        engine::RegisterWidgetTypes();
        ui::RegisterUiTypes();
        ui::InstallStockHooks();
        engine::InstallWidgets(eng);
        engine::SceneLoader::Install(eng.world());
        eng.world().SetBuild({"scenes/first.yaml", "scenes/second.yaml", "scenes/pages.yaml"});
        engine::render::Screen::SetSize(1280, 720);
        engine::Input::ReleaseAll();
        engine::Time::SetTimeScale(1);
        ASSERT_NE(eng.world().LoadSceneNow("first"), nullptr);
        Step();
    }
    void TearDown() override {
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
    engine::Object* Spawn(const char* tmpl) { return engine::SceneLoader::Spawn(engine::Template{tmpl}); }

    std::string data;
    std::unique_ptr<engine::render::Window> window;
    engine::ManualClock clock;
    engine::Engine eng{clock};
};
