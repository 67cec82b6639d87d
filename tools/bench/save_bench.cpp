// The cost of writing a full save: every key of the game and 96 level records, serialised and encrypted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>

#include "core/player_prefs.h"
#include "engine/core/config.h"
#include "engine/core/folders.h"

namespace {

// Builds the table to be measured in memory: 96 level records, 45 named counters and switches, 12
// locks and 4 separately typed values, 157 entries in all. The map holds a key once, so a name
// listed twice would lower that number without notice.
std::map<std::string, Ledgerwick::PlayerPrefs::Value> FullSave() {
    std::map<std::string, Ledgerwick::PlayerPrefs::Value> t;
    // Character 0 has three chapters and the other three have one each: (3 + 1 + 1 + 1) x 16
    // levels = 96 records, with keys from w1c0c0l1 to w1c3c0l16.
    for (int character = 0; character < 4; ++character)
        for (int chapter = 0; chapter < (character == 0 ? 3 : 1); ++chapter)
            for (int level = 1; level <= 16; ++level)
                t["w1c" + std::to_string(character) + "c" + std::to_string(chapter) + "l" + std::to_string(level)] =
                    std::string("2|12345|3|1|1|0");
    for (const char* k : {"CameraOption",
                          "MusicMute",
                          "SoundMute",
                          "talkBalloon",
                          "invertControls",
                          "gyroscope",
                          "invincible",
                          "quality",
                          "gameCenter",
                          "push",
                          "gdpr",
                          "Character",
                          "charChubbyKnight",
                          "useBlackKnight",
                          "useJester",
                          "useIronJester",
                          "useChubbyKnight",
                          "adsForChubby",
                          "stgComplt0",
                          "TdM1Access",
                          "TdM2Access",
                          "dayIndex",
                          "DaysCollected",
                          "checkpoint",
                          "skipStage",
                          "slow",
                          "fast",
                          "shield",
                          "teleport",
                          "slowLevel",
                          "fastLevel",
                          "shieldLevel",
                          "totalDistanceRan",
                          "totalJumps",
                          "totalDoubleJumps",
                          "totalStops",
                          "totalDeaths",
                          "totalAirDeaths",
                          "totalPowerUpUsed",
                          "highestCombo",
                          "totalCombos",
                          "totalCoinsEarned",
                          "totalStarsEarned",
                          "totalCheckpoints",
                          "levelsUnlocked"})
        t[k] = int32_t{123};
    // The keys run from lock0 to lock11.
    for (int i = 0; i < 12; ++i) t["lock" + std::to_string(i)] = int32_t{1};
    // The braces fix each value's type, so that the table holds 64-bit integers, a float and a
    // string beside the 32-bit ones.
    t["coin"] = int64_t{123456};
    t["totalCoinsSpent"] = int64_t{99999};
    t["totalTimePlayed"] = 4321.5f;
    t["lastDay"] = std::string("5249301648000000000");
    return t;
}

void SerializeAndEncrypt(benchmark::State& state) {
    // The data folder and both settings are set and the table built before the loop, so the time
    // covers Serialize and Encrypt alone, and the freeing of the text.
    engine::Folders::SetData((std::filesystem::temp_directory_path() / "brackenholt-bench").string());
    engine::Config::Set("save_key_prefix", "Test");
    engine::Config::Set("device_id", "0a1b2c3d");
    const auto table = FullSave();
    for (auto _ : state) {
        std::string text = Ledgerwick::PlayerPrefs::Encrypt(Ledgerwick::PlayerPrefs::Serialize(table));
        // Keeps the compiler from dropping the result, and with it the work, as unused.
        benchmark::DoNotOptimize(text);
    }
    // Reports 157, which shows when the table measured has changed between two runs.
    state.counters["entries"] = static_cast<double>(table.size());
}
BENCHMARK(SerializeAndEncrypt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
