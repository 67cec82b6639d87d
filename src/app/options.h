#pragma once
// The command line that the game and playtest share.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string dataDir;
    std::vector<std::string> sets;  ///< KEY=VALUE
    std::string size = "1280x720";
    int width = 1280, height = 720;
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string scene, level;
};

/// Adds the shared options to a command line.
void AddOptions(CLI::App& cli, Options& o);
/// Checks what was parsed; prints one line and gives false when something is off.
bool CheckOptions(Options& o);

}  // namespace app
