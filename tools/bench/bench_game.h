#pragma once
// The real game for a benchmark: offscreen at 1280x720 on a virtual clock, on a data folder of its own
// that is removed afterwards, with the quality on High; and the cost of loading scenes from cold assets.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/game.h"
#include "core/settings.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"

class BenchGame {
public:
    /// `start` chooses where the game starts (options.scene or options.level).
    BenchGame(const std::string& name, int fps, const std::function<void(app::Options&)>& start) : step_(1.0 / fps) {
        engine::SetLogPrinting(false);
        data_ = std::filesystem::temp_directory_path() / ("brackenholt-" + name + "-bench");
        std::filesystem::remove_all(data_);
        app::Options options;
        options.dataDir = data_.string();
        options.seedGiven = true;
        options.width = 1280;
        options.height = 720;
        start(options);
        game_ = std::make_unique<app::Game>(options, clock_, app::Game::Display::Offscreen);
        ok_ = game_->Start();
        if (ok_) Settings::SetQualityOption(Quality::High);
    }
    ~BenchGame() {
        if (game_) game_->Close();
        std::filesystem::remove_all(data_);
    }
    bool Started() const { return ok_; }
    void Frame(bool draw) {
        clock_.Advance(step_);
        game_->Frame(draw);
    }

    /// Each iteration empties the asset cache (untimed), runs `load` and draws a frame.
    void ColdLoads(benchmark::State& state, const std::function<void()>& load) {
        for (auto _ : state) {
            state.PauseTiming();
            engine::Assets::ClearCache();
            state.ResumeTiming();
            load();
            Frame(true);
        }
    }

private:
    double step_;
    std::filesystem::path data_;
    engine::ManualClock clock_;
    std::unique_ptr<app::Game> game_;
    bool ok_ = false;
};
