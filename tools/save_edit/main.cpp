// save_edit: writes whole-number keys into a player's save, as a long-played game would have them, so
// that a journey can start from a prepared save (coins to spend, videos watched, a character chosen).
//   save_edit --data-dir DIR --content DIR coin=5000 adsForChubby=24
#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "core/player_prefs.h"
#include "engine/core/config.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"

namespace {
// The content folder beside the tool or above it, as the game finds its own: the tool then works from
// any working folder.
std::string FindContent() {
    std::error_code ec;
    for (auto dir = std::filesystem::canonical("/proc/self/exe", ec).parent_path(); !ec && !dir.empty();
         dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "content" / "build.yaml")) return (dir / "content").string();
        if (dir == dir.parent_path()) break;
    }
    return "content";
}
}  // namespace

int main(int argc, char** argv) try {
    CLI::App app{"save_edit: writes whole-number keys into a player's save"};
    std::string dataDir, content = FindContent();
    std::vector<std::string> keys;
    app.add_option("--data-dir", dataDir, "Folder of the player's saved data")->required();
    app.add_option("--content", content, "The game's content folder, for its settings");
    app.add_option("KEY=VALUE", keys, "Keys and whole numbers (the coins are a long number)")->required();
    CLI11_PARSE(app, argc, argv);

    engine::Config::Load(content + "/settings.yaml");
    if (!engine::Folders::SetData(dataDir)) return 1;
    for (const std::string& kv : keys) {
        const size_t eq = kv.find('=');
        if (eq == std::string::npos) {
            engine::Error("'{}' is not KEY=VALUE", kv);
            return 2;
        }
        const std::string key = kv.substr(0, eq);
        size_t used = 0;
        const std::string number = kv.substr(eq + 1);
        const long long value = number.empty() ? 0 : std::stoll(number, &used);
        if (number.empty() || used != number.size()) {
            engine::Error("'{}' is not a whole number", number);
            return 2;
        }
        // The coins are kept as a long; everything else the game reads as an int.
        if (key == "coin")
            Ledgerwick::PlayerPrefs::SetLong(key, value);
        else
            Ledgerwick::PlayerPrefs::SetInt(key, static_cast<int32_t>(value));
    }
    Ledgerwick::PlayerPrefs::Save();
    return 0;
} catch (const std::exception& e) {
    engine::Error("save_edit: {}", e.what());
    return 1;
}
