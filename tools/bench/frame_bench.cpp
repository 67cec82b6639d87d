// The cost of a frame without drawing: the real game in its test scene, on a virtual clock.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game.h"
#include "engine/core/log.h"

namespace {

void FrameWithoutDrawing(benchmark::State& state, const char* scene) {
    engine::SetLogPrinting(false);
    const auto data = std::filesystem::temp_directory_path() / "brackenholt-frame-bench";
    app::Options options;
    options.dataDir = data.string();
    options.scene = scene;
    options.seedGiven = true;
    engine::ManualClock clock;
    app::Game game(options, clock, app::Game::Display::Offscreen);
    if (!game.Start()) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (int i = 0; i < 30; ++i) {  // past the first frames' loading
        clock.Advance(1.0 / 30);
        game.Frame(false);
    }
    for (auto _ : state) {
        clock.Advance(1.0 / 30);
        game.Frame(false);
    }
    game.Close();
    std::filesystem::remove_all(data);
}
BENCHMARK_CAPTURE(FrameWithoutDrawing, Demo, "Demo")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameWithoutDrawing, KitGallery, "KitGallery")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
