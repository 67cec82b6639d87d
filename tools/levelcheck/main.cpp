// levelcheck: proves levels winnable. It searches, through the real game's touch input and physics, for
// presses that win a level with three stars and no death, writes them as a playtest run, replays that run
// through playtest, and runs the slow checks over it.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "checks.h"
#include "search.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    CLI::App cli{"levelcheck: finds a clean run of each level and checks that the level is fair"};
    std::string key;
    bool write = false, quick = false, rows = false, serial = false;
    int jobs = 0;
    cli.add_option("--level", key, "One level, e.g. w1c0c0l5; all levels of content/build.yaml without it");
    cli.add_flag("--write", write, "Store the run found as tests/runs/KEY.play");
    cli.add_flag("--quick", quick, "Only the search and the replay, none of the slow checks");
    cli.add_flag("--rows", rows, "Print the table row in its plain form (for the run over all levels)");
    cli.add_flag("--serial", serial, "Run the checks of one level one after another");
    cli.add_option("-j,--jobs", jobs, "Levels checked at once (all levels); the cores by default");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }
    // The search forks the game at every decision. A copy keeps only the thread that forked, so the game
    // must have no other thread that could hold a lock at that moment: drawing in this one, and no
    // shader cache writer.
    setenv("LP_NUM_THREADS", "0", 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    const fs::path self = fs::canonical("/proc/self/exe");
    levelcheck::Tools tools{self.parent_path() / "playtest", self};
    if (!fs::exists(tools.playtest)) {
        std::cerr << "levelcheck needs playtest beside it: " << tools.playtest << " is missing\n";
        return 2;
    }
    if (!key.empty()) {
        levelcheck::Report report = levelcheck::CheckLevel(key, tools, write, quick, serial);
        std::cout << report.text;
        if (rows)
            std::cout << levelcheck::RowLine(report.row);
        else if (!report.row.key.empty())
            std::cout << levelcheck::Table({report.row});
        std::cout << std::flush;
        return report.ok ? 0 : 1;
    }
    return levelcheck::CheckAll(tools, write, quick, jobs);
}
