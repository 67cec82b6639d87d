#pragma once
// The game's settings: identifiers, addresses and switches from content/settings.yaml, each of which
// the command line may override with --set KEY=VALUE. An unset key reads as empty.
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Config {
public:
    /// Reads a flat YAML mapping of keys to values. Throws ContentError with file and line.
    static void Load(const std::string& file);
    /// "key=value"; false (and nothing changed) when there is no '='.
    static bool Override(std::string_view assignment);
    static void Set(std::string key, std::string value);
    static std::string Get(std::string_view key, std::string_view fallback = {});
    static bool Has(std::string_view key);
    static bool GetBool(std::string_view key, bool fallback = false);
    static double GetNumber(std::string_view key, double fallback = 0);
    static void Clear();

private:
    static std::map<std::string, std::string, std::less<>>& Values();
};

}  // namespace engine
