#pragma once
// The real game for a benchmark: offscreen at 1280x720 on a virtual clock, on a data folder of its own
// that is removed afterwards, with the quality on High; and the cost of loading scenes from cold assets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

    /// Each iteration runs `frame` and times it on the wall clock: the counters give the slowest
    /// frame of the 99 fastest in 100, and the share of frames within 40 ms. Registered with the
    /// process's CPU time, the CPU column counts every thread (the software renderer's too).
    static void TimedFrames(benchmark::State& state, const std::function<void()>& frame) {
        std::vector<double> ms;
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            frame();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        if (ms.empty()) return;
        std::sort(ms.begin(), ms.end());
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
        state.counters["within_40ms"] =
            static_cast<double>(std::upper_bound(ms.begin(), ms.end(), 40.0) - ms.begin()) / ms.size();
    }

private:
    double step_;
    std::filesystem::path data_;
    engine::ManualClock clock_;
    std::unique_ptr<app::Game> game_;
    bool ok_ = false;
};
