/*
 * Ties the shared command-line options to an Options record and checks the parsed text. AddOptions
 * comes before the parse, and CheckOptions after it, turning the size text into width and height.
 */
#include "app/options.h"

#include <cstdio>
#include <regex>

namespace app {

// The parser writes through references to the fields of o, so o must outlive the parse.
void AddOptions(CLI::App& cli, Options& o) {
    cli.add_option("--data-dir", o.dataDir, "Folder of the player's saved data");
    cli.add_option("--set", o.sets, "Override a setting, KEY=VALUE (repeatable)");
    cli.add_option("--size", o.size, "Window size, WIDTHxHEIGHT");
    cli.add_option("--seed", o.seed, "Seed of the random source");
    cli.add_option("--scene", o.scene, "Start in this scene, with the persistent services in place");
    cli.add_option("--level", o.level, "Start in this level, e.g. w1c0c0l5");
}

bool CheckOptions(Options& o) {
    std::smatch m;
    // Two to five digits a side keep std::stoi well inside int: the largest value is 99999.
    static const std::regex size(R"((\d{2,5})x(\d{2,5}))");
    if (!std::regex_match(o.size, m, size)) {
        std::fprintf(stderr, "--size takes WIDTHxHEIGHT, like 1280x720; got '%s'\n", o.size.c_str());
        return false;
    }
    o.width = std::stoi(m[1]);
    o.height = std::stoi(m[2]);
    if (o.width < 160 || o.height < 120) {
        std::fprintf(stderr, "--size %s is too small (at least 160x120)\n", o.size.c_str());
        return false;
    }
    // "A=" passes with an empty value and "=1" fails for its empty key. An empty string already
    // fails the first test, so front() is not reached.
    for (auto& s : o.sets)
        if (s.find('=') == std::string::npos || s.front() == '=') {
            std::fprintf(stderr, "--set takes KEY=VALUE; got '%s'\n", s.c_str());
            return false;
        }
    if (!o.scene.empty() && !o.level.empty()) {
        std::fprintf(stderr, "--scene and --level do not go together\n");
        return false;
    }
    // Only the form is checked here; Game::Start looks the key up in the build.
    static const std::regex level(R"(w\d+c\d+c\d+l\d+)");
    if (!o.level.empty() && !std::regex_match(o.level, level)) {
        std::fprintf(stderr, "--level takes a level's key like w1c0c0l5; got '%s'\n", o.level.c_str());
        return false;
    }
    return true;
}

}  // namespace app
