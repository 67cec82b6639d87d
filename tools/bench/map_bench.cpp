// The world map as the player sees it, on a virtual clock: a drawn frame (software rendering at
// 1280x720 on High) on each screen of the ring, with the triangles drawn, and how long the map takes
// to load from cold assets.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "bench_game.h"
#include "core/settings.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene.h"
#include "menus/map/world_move.h"

namespace {

class Map {
public:
    Map() : game_("map", 30, [](app::Options& o) { o.scene = "Mundo"; }) {
        if (!game_.Started()) return;
        for (int i = 0; i < 90; ++i) Frame(false);
    }
    bool Ok() const { return game_.Started() && WorldMove::Existing(); }
    void Frame(bool draw) { game_.Frame(draw); }
    BenchGame& Game() { return game_; }
    /// Shows a screen (a world of the World screen when `world` is 0..2) and lets the camera settle.
    void Show(Telas screen, int world) {
        WorldMove& hub = *WorldMove::Existing();
        hub.currentScreen = screen;
        if (screen == Telas::World) hub.worldIndex = world;
        for (int i = 0; i < 120; ++i) Frame(false);
    }

private:
    BenchGame game_;
};

void MapFrame(benchmark::State& state) {
    Map map;
    if (!map.Ok()) {
        state.SkipWithError("the map did not load");
        return;
    }
    const auto screen = static_cast<Telas>(state.range(0));
    map.Show(screen, static_cast<int>(state.range(1)));
    BenchGame::TimedFrames(state, [&] { map.Frame(true); });
    auto* render = engine::render::RenderSystem::Instance();
    state.counters["triangles"] = render ? static_cast<double>(render->Stats().triangles) : 0;
    state.counters["draw_calls"] = render ? render->Stats().drawCalls : 0;
}
// World 1, 2, 3, then the store, the characters and the camera choice.
BENCHMARK(MapFrame)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({3, 2})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

/// The map's load from another scene with the asset cache emptied first: models, sprites, clips and
/// all, as on the way back from a level.
void MapLoad(benchmark::State& state) {
    Map map;
    if (!map.Ok()) {
        state.SkipWithError("the map did not load");
        return;
    }
    map.Game().ColdLoads(state, [] { engine::World::Current().LoadSceneNow("Mundo"); });
}
BENCHMARK(MapLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
