#pragma once
// The platform's small preference store: a few integers and texts kept apart from the save, in the data
// folder, each change written at once.
#include <string>

namespace platform {

class Preferences {
public:
    static int GetInt(const std::string& key, int absent = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& absent = {});
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static std::string File();
};

}  // namespace platform
