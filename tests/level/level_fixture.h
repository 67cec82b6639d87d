#pragma once
// A level as the game plays it: the real program started on a level's key, with the game's content
// and a few test tracks of our own beside it, a data folder of its own, a manual clock at 60 frames a
// second and fingers put down on the screen's halves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/game.h"
#include "core/pref_keys.h"
#include "engine/core/fault.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "level/hub/ingame_manager.h"
#include "level/knight/player_input.h"
#include "level/knight/player_script.h"
#include "level/run/script_button.h"
#include "ui/pop_up.h"

class LevelTest : public ::testing::Test {
protected:
    /// The window the level is played in.
    int width_ = 1280, height_ = 720;
    /// Starts the game in `key`: a level of the game (w1c0c0l1) or a test track of tests/fixtures/level.
    void StartLevel(const std::string& key, int character = -1) {
        namespace fs = std::filesystem;
        std::string pattern = "/tmp/brackenholt-level-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        const fs::path content = fs::path(root_) / "content";
        fs::create_directories(content / "scenes");
        const fs::path game = fs::path(BRACKENHOLT_CONTENT_DIR);
        for (auto& e : fs::directory_iterator(game))
            if (e.path().filename() != "scenes" && e.path().filename() != "build.yaml")
                fs::create_symlink(e.path(), content / e.path().filename());
        for (auto& e : fs::directory_iterator(game / "scenes"))
            fs::create_symlink(e.path(), content / "scenes" / e.path().filename());
        std::ifstream in(game / "build.yaml");
        std::string build((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto& e : fs::directory_iterator(fs::path(BRACKENHOLT_TEST_CONTENT) / "level")) {
            const std::string file = e.path().filename().string();
            fs::copy_file(e.path(), content / "scenes" / file);
            // A track named as a level of the game takes that level's place in the build.
            const std::string mine = "  - scenes/" + file;
            const size_t real = build.find("/levels/" + file);
            if (real != std::string::npos) {
                const size_t begin = build.rfind('\n', real) + 1;
                build.replace(begin, build.find('\n', real) - begin, mine);
            } else {
                build += "\n" + mine;
            }
        }
        std::ofstream(content / "build.yaml") << build << "\n";
        setenv("BRACKENHOLT_CONTENT", content.c_str(), 1);
        app::Options options;
        options.dataDir = root_ + "/data";
        options.level = key;
        options.scene = scene_;
        options.seedGiven = true;
        options.seed = 7;
        options.width = width_;
        options.height = height_;
        game_ = std::make_unique<app::Game>(options, clock_, app::Game::Display::Offscreen);
        ASSERT_TRUE(game_->Start());
        // Chosen before the knight first runs, which reads it.
        if (character >= 0) PrefKeys::SetActiveCharacter(character);
        faults_ = engine::FaultCount();
    }
    void TearDown() override {
        if (game_) game_->Close();
        game_.reset();
        engine::Input::ReleaseAll();
        if (!root_.empty()) std::filesystem::remove_all(root_);
    }

    /// Frames of 1/60 s.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock_.Advance(1.0 / 60.0);
            game_->Frame(false);
        }
    }
    void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
    /// Until the ready sequence shows the run-start button (at most 15 s: the intro camera flies over
    /// the level first), then the run starts.
    void BeginRun() {
        Step();
        for (int i = 0; i < 900 && !StartButtonShown(); ++i) {
            // A character's introduction holds the game until it is closed.
            if (PopUp::IsOpen()) PopUp::Close();
            Step();
        }
        ASSERT_TRUE(StartButtonShown());
        Flow().BeginRun();
        Step();
    }
    bool StartButtonShown() {
        IngameManager* hub = IngameManager::Instance();
        ScriptButton* flow = hub ? hub->ButtonManager.Get() : nullptr;
        return flow && flow->startRunButton && flow->startRunButton->ActiveInHierarchy();
    }

    /// A finger on a half of the screen: the left (stop) or the right (jump), at mid-height.
    void Down(int finger, bool left) { engine::Input::FingerDown(finger, {left ? 200.0f : 1080.0f, 360.0f}); }
    void Up(int finger) { engine::Input::FingerUp(finger); }

    PlayerScript& Knight() { return *PlayerScript::Instance(); }
    IngameManager& Hub() { return *IngameManager::Instance(); }
    ScriptButton& Flow() { return *Hub().ButtonManager; }
    Torvane::Inputs::PlayerInput& Input() { return *Hub().PlayerInput; }
    glm::vec3 At() { return Knight().transform().Position(); }
    /// Faults since the level started.
    uint64_t NewFaults() const { return engine::FaultCount() - faults_; }

    /// A scene to start in instead of a level (the tutorial), with StartLevel("").
    std::string scene_;
    std::string root_;
    engine::ManualClock clock_;
    std::unique_ptr<app::Game> game_;
    uint64_t faults_ = 0;
};
