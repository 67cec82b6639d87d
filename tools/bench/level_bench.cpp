// A level as the player plays it, on a virtual clock: the cost of a frame without drawing and with it
// (software rendering at 1280x720 on High), and how soon a press changes the knight's motion.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/game.h"
#include "core/settings.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "level/hub/ingame_manager.h"
#include "level/knight/player_input.h"
#include "level/knight/player_script.h"
#include "level/run/script_button.h"

namespace {

constexpr const char* kLevel = "w1c0c0l1";

/// The game in a level with the run started; the knight starts over whenever he dies or wins.
class RunningLevel {
public:
    explicit RunningLevel(int fps) : step_(1.0 / fps) {
        engine::SetLogPrinting(false);
        data_ = std::filesystem::temp_directory_path() / "brackenholt-level-bench";
        std::filesystem::remove_all(data_);
        app::Options options;
        options.dataDir = data_.string();
        options.level = kLevel;
        options.seedGiven = true;
        options.width = 1280;
        options.height = 720;
        game_ = std::make_unique<app::Game>(options, clock_, app::Game::Display::Offscreen);
        ok_ = game_->Start();
        if (!ok_) return;
        Settings::SetQualityOption(Quality::High);
        // Past the intro's fly-over, into a run.
        for (int i = 0; i < 900 && !Started(); ++i) Frame(false);
    }
    ~RunningLevel() {
        if (game_) game_->Close();
        std::filesystem::remove_all(data_);
    }
    bool Ok() const { return ok_ && PlayerScript::Instance(); }

    void Frame(bool draw) {
        clock_.Advance(step_);
        game_->Frame(draw);
    }
    /// Keeps him running: starts a run when the run-start button shows.
    bool Started() {
        IngameManager* hub = IngameManager::Instance();
        ScriptButton* flow = hub ? hub->ButtonManager.Get() : nullptr;
        PlayerScript* knight = PlayerScript::Instance();
        if (!flow || !knight) return false;
        if (knight->ControlEnabled) return true;
        if (knight->IsDead() || knight->WinGame()) {
            knight->ResetToStart();
            return false;
        }
        if (flow->startRunButton && flow->startRunButton->ActiveInHierarchy()) flow->BeginRun();
        return knight->ControlEnabled;
    }

private:
    double step_;
    std::filesystem::path data_;
    engine::ManualClock clock_;
    std::unique_ptr<app::Game> game_;
    bool ok_ = false;
};

void LevelFrame(benchmark::State& state, bool draw) {
    RunningLevel level(30);
    if (!level.Ok()) {
        state.SkipWithError("the level did not start");
        return;
    }
    for (auto _ : state) {
        level.Frame(draw);
        level.Started();
    }
}
BENCHMARK_CAPTURE(LevelFrame, WithoutDrawing, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LevelFrame, Drawn1280x720High, true)->Unit(benchmark::kMillisecond)->MinTime(2);

/// Frames after the one that takes a press on the jump half until the knight rises: 1 is the next
/// frame (the press arrives after that frame's physics, and the next frame's first step jumps).
void PressToMotion(benchmark::State& state) {
    RunningLevel level(static_cast<int>(state.range(0)));
    if (!level.Ok()) {
        state.SkipWithError("the level did not start");
        return;
    }
    double worst = 0;
    for (auto _ : state) {
        PlayerScript& knight = *PlayerScript::Instance();
        // From the start each time, on the flat ground there.
        knight.ResetToStart();
        IngameManager::Instance()->ButtonManager->BeginRun();
        for (int i = 0; i < 10; ++i) level.Frame(false);
        const float y0 = knight.transform().Position().y;
        engine::Input::FingerDown(1, {1100, 360});
        int frames = 0;

        while (frames < 30 && knight.transform().Position().y <= y0 + 1e-4f) {
            level.Frame(false);
            ++frames;
        }
        engine::Input::FingerUp(1);
        level.Frame(false);
        worst = std::max(worst, static_cast<double>(frames - 1));
    }
    state.counters["frames_to_motion"] = worst;
}
BENCHMARK(PressToMotion)->Arg(30)->Arg(60)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

/// The level's load, its own scene and the shared level scene beside it, with the asset cache emptied
/// first (models, sprites, sounds and all), through its first frame.
void LevelLoad(benchmark::State& state) {
    RunningLevel level(30);
    if (!level.Ok()) {
        state.SkipWithError("the level did not start");
        return;
    }
    auto& world = engine::World::Current();
    for (auto _ : state) {
        state.PauseTiming();
        engine::Assets::ClearCache();
        state.ResumeTiming();
        world.LoadSceneNow(kLevel);
        world.LoadSceneNow("LevelBase", engine::LoadMode::Additive);
        level.Frame(true);
    }
}
BENCHMARK(LevelLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
