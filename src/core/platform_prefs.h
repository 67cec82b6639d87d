#pragma once
// The device's own small preference store, apart from the save file: a few integers that survive a
// progress reset and never travel with a save. Every write reaches the disk at once.
#include <cstdint>
#include <string>

class PlatformPrefs {
public:
    /// 0 when absent.
    static int32_t GetInt(const std::string& key);
    static void SetInt(const std::string& key, int32_t value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// The file under the data folder.
    static std::string FileName();
    /// Forgets what was read, so that the next access reads the file again (a new launch, in tests).
    static void Reload();
};
