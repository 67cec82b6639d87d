// A level as the player plays it, on a virtual clock: the cost of a frame without drawing and with it
// (software rendering at 1280x720 on High), and how soon a press changes the knight's motion.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench_game.h"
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

// The level measured: level 1, or the one BENCH_LEVEL names.
const char* const kLevel = [] {
    const char* key = std::getenv("BENCH_LEVEL");
    return key && *key ? key : "w1c0c0l1";
}();

/// The game in a level with the run started; the knight starts over whenever he dies or wins.
class RunningLevel {
public:
    explicit RunningLevel(int fps) : game_("level", fps, [](app::Options& o) { o.level = kLevel; }) {
        if (!game_.Started()) return;
        // Past the intro's fly-over, into a run.
        for (int i = 0; i < 900 && !Started(); ++i) Frame(false);
    }
    bool Ok() const { return game_.Started() && PlayerScript::Instance(); }
    void Frame(bool draw) { game_.Frame(draw); }
    BenchGame& Game() { return game_; }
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
    BenchGame game_;
};

void LevelFrame(benchmark::State& state, bool draw) {
    RunningLevel level(30);
    if (!level.Ok()) {
        state.SkipWithError("the level did not start");
        return;
    }
    BenchGame::TimedFrames(state, [&] {
        level.Frame(draw);
        level.Started();
    });
}
BENCHMARK_CAPTURE(LevelFrame, WithoutDrawing, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LevelFrame, Drawn1280x720High, true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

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
    level.Game().ColdLoads(state, [] {
        auto& world = engine::World::Current();
        world.LoadSceneNow(kLevel);
        world.LoadSceneNow("LevelBase", engine::LoadMode::Additive);
    });
}
BENCHMARK(LevelLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
