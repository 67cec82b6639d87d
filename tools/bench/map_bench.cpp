// The world map as the player sees it, on a virtual clock: a drawn frame (software rendering at
// 1280x720 on High) on each screen of the ring, with the triangles drawn, and how long the map takes
// to load from cold assets.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/game.h"
#include "core/settings.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene.h"
#include "menus/map/world_move.h"

namespace {

class Map {
public:
    Map() {
        engine::SetLogPrinting(false);
        data_ = std::filesystem::temp_directory_path() / "brackenholt-map-bench";
        std::filesystem::remove_all(data_);
        app::Options options;
        options.dataDir = data_.string();
        options.scene = "Mundo";
        options.seedGiven = true;
        options.width = 1280;
        options.height = 720;
        game_ = std::make_unique<app::Game>(options, clock_, app::Game::Display::Offscreen);
        ok_ = game_->Start();
        if (!ok_) return;
        Settings::SetQualityOption(Quality::High);
        for (int i = 0; i < 90; ++i) Frame(false);
    }
    ~Map() {
        if (game_) game_->Close();
        std::filesystem::remove_all(data_);
    }
    bool Ok() const { return ok_ && WorldMove::Existing(); }
    void Frame(bool draw) {
        clock_.Advance(1.0 / 30);
        game_->Frame(draw);
    }
    /// Shows a screen (a world of the World screen when `world` is 0..2) and lets the camera settle.
    void Show(Telas screen, int world) {
        WorldMove& hub = *WorldMove::Existing();
        hub.currentScreen = screen;
        if (screen == Telas::World) hub.worldIndex = world;
        for (int i = 0; i < 120; ++i) Frame(false);
    }

private:
    std::filesystem::path data_;
    engine::ManualClock clock_;
    std::unique_ptr<app::Game> game_;
    bool ok_ = false;
};

void MapFrame(benchmark::State& state) {
    Map map;
    if (!map.Ok()) {
        state.SkipWithError("the map did not load");
        return;
    }
    const auto screen = static_cast<Telas>(state.range(0));
    map.Show(screen, static_cast<int>(state.range(1)));
    for (auto _ : state) map.Frame(true);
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
    ->MinTime(1);

/// The map's load from another scene with the asset cache emptied first: models, sprites, clips and
/// all, as on the way back from a level.
void MapLoad(benchmark::State& state) {
    Map map;
    if (!map.Ok()) {
        state.SkipWithError("the map did not load");
        return;
    }
    auto& world = engine::World::Current();
    for (auto _ : state) {
        state.PauseTiming();
        engine::Assets::ClearCache();
        state.ResumeTiming();
        world.LoadSceneNow("Mundo");
        map.Frame(true);
    }
}
BENCHMARK(MapLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
