// save_edit: writes whole-number keys into a player's save, as a long-played game would have them, so
// that a journey can start from a prepared save (coins to spend, videos watched, a character chosen).
//   save_edit --data-dir DIR --content DIR coin=5000 adsForChubby=24
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "core/player_prefs.h"
#include "engine/core/config.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    CLI::App app{"save_edit: writes whole-number keys into a player's save"};
    std::string dataDir, content = "content";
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
        const long long value = std::stoll(kv.substr(eq + 1));
        // The coins are kept as a long; everything else the game reads as an int.
        if (key == "coin")
            Ledgerwick::PlayerPrefs::SetLong(key, value);
        else
            Ledgerwick::PlayerPrefs::SetInt(key, static_cast<int32_t>(value));
    }
    Ledgerwick::PlayerPrefs::Save();
    return 0;
}
