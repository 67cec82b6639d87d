/*
 * Keeps all settings as text in one map shared by the whole program; the typed getters parse on
 * each call and fall back when the text does not fit.
 */
#include "engine/core/config.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>

#include "engine/scene/codec.h"

namespace engine {

// Made on first use, so it is there even for code running before main.
std::map<std::string, std::string, std::less<>>& Config::Values() {
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

// An error partway leaves the settings read before it in place.
void Config::Load(const std::string& file) {
    YAML::Node root = ReadYamlFile(file);
    if (root.IsNull()) return;
    if (!root.IsMap()) throw ContentError(fmt::format("{}: expected a mapping of settings", file));
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!it->second.IsScalar() && !it->second.IsNull())
            throw ContentError(fmt::format("{}:{}: setting '{}' must be a single value", file,
                                           it->first.Mark().line + 1, it->first.as<std::string>()));
        // Replaces an earlier value, so overrides must be set after loading.
        Values()[it->first.as<std::string>()] = it->second.IsNull() ? std::string() : it->second.Scalar();
    }
}

// Splits at the first '=': "a=b=c" sets `a` to "b=c". "a=" stores an empty value, which reads as
// unset.
bool Config::Override(std::string_view assignment) {
    size_t eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0) return false;
    Set(std::string(assignment.substr(0, eq)), std::string(assignment.substr(eq + 1)));
    return true;
}

void Config::Set(std::string key, std::string value) { Values()[std::move(key)] = std::move(value); }

std::string Config::Get(std::string_view key, std::string_view fallback) {
    auto it = Values().find(key);
    return it == Values().end() || it->second.empty() ? std::string(fallback) : it->second;
}

bool Config::Has(std::string_view key) {
    auto it = Values().find(key);
    return it != Values().end() && !it->second.empty();
}

// Case counts: "True" gives the fallback.
bool Config::GetBool(std::string_view key, bool fallback) {
    std::string v = Get(key);
    if (v == "true" || v == "1" || v == "yes" || v == "on") return true;
    if (v == "false" || v == "0" || v == "no" || v == "off") return false;
    return fallback;
}

// The whole value must be a number: "12px" gives the fallback, not 12.
double Config::GetNumber(std::string_view key, double fallback) {
    std::string v = Get(key);
    double d = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), d);
    return (r.ec == std::errc() && r.ptr == v.data() + v.size() && !v.empty()) ? d : fallback;
}

void Config::Clear() { Values().clear(); }

}  // namespace engine
