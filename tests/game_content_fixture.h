#pragma once
// Tests on the game's own content: a data folder and a content folder of their own, the game's
// templates, sprites and records linked into it beside the scenes a test brings, a GL context for the
// sprites (never drawn to), and frames of 1/30 s on a manual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/config.h"
#include "engine/core/folders.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/register.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/loader.h"
#include "engine/time/time.h"
#include "engine/widgets/register.h"

class GameContentTest : public ::testing::Test {
protected:
    /// Makes the folders and the window; `scenes` are copied into the content's scenes folder.
    void MakeContent(const char* name, const std::vector<std::filesystem::path>& scenes) {
        namespace fs = std::filesystem;
        std::string pattern = std::string("/tmp/brackenholt-") + name + "-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        data = pattern;
        engine::Folders::SetData(data);
        engine::Config::Set("save_key_prefix", "Test");
        engine::Config::Set("device_id", "0a1b2c3d");
        const std::string content = data + "/content";
        fs::create_directories(content + "/scenes");
        for (auto& e : fs::directory_iterator(GameContent()))
            if (e.path().filename() != "scenes")
                fs::create_symlink(fs::absolute(e.path()), fs::path(content) / e.path().filename());
        for (const fs::path& s : scenes) fs::copy_file(s, fs::path(content) / "scenes" / s.filename());
        engine::Folders::SetContent(content);
        engine::Assets::SetRoot(content);
        window = engine::render::Window::Open({160, 90, "test", false});
        ASSERT_NE(window, nullptr);
        engine::RegisterRenderTypes();
        engine::RegisterWidgetTypes();
        engine::SceneLoader::Install(eng.world());
        engine::render::Screen::SetSize(1280, 720);
        engine::Input::ReleaseAll();
        engine::Time::SetTimeScale(1);
    }
    void TearDown() override {
        eng.Shutdown();
        engine::Assets::ClearCache();
        window.reset();
        if (!data.empty()) std::filesystem::remove_all(data);
    }

    /// The game's content folder, and the tests' fixtures.
    static std::filesystem::path GameContent() {
        return std::filesystem::path(BRACKENHOLT_TEST_CONTENT) / ".." / ".." / "content";
    }
    static std::filesystem::path Fixture(const std::string& path) {
        return std::filesystem::path(BRACKENHOLT_TEST_CONTENT) / path;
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

    std::string data;
    std::unique_ptr<engine::render::Window> window;
    engine::ManualClock clock;
    engine::Engine eng{clock};
};
