// Feeds the save reader arbitrary files: as the encrypted form, and as the plain text inside it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "core/player_prefs.h"
#include "engine/core/config.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const auto dir = std::filesystem::temp_directory_path() / "brackenholt-fuzz";
    engine::Folders::SetData(dir.string());
    engine::Config::Set("save_key_prefix", "Test");
    engine::Config::Set("device_id", "0a1b2c3d");
    engine::SetLogPrinting(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, Ledgerwick::PlayerPrefs::Value> table;
    Ledgerwick::PlayerPrefs::Deserialize(text, table);
    if (auto plain = Ledgerwick::PlayerPrefs::Decrypt(text)) Ledgerwick::PlayerPrefs::Deserialize(*plain, table);
    // Whatever was read writes back and reads the same.
    std::map<std::string, Ledgerwick::PlayerPrefs::Value> again;
    Ledgerwick::PlayerPrefs::Deserialize(Ledgerwick::PlayerPrefs::Serialize(table), again);
    if (again.size() != table.size()) __builtin_trap();
    return 0;
}
