/*
 * Keeps one JSON object in memory, read from disk at first use, and answers typed reads from it. A
 * setter or a delete changes that object first and then rewrites the whole file from it. A value
 * of another type than the one asked for reads as absent.
 */
#include "platform/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "platform/storage.h"

namespace platform {
namespace {

nlohmann::json& Table() {
    static nlohmann::json table = [] {
        const std::string file = Preferences::File();
        auto text = ReadFile(file);
        if (!text) return nlohmann::json::object();
        // Parsing without exceptions turns bad text into a discarded value, which is no object, so
        // damaged text and a non-object root both go on to SetAside, before a later Write could
        // replace the file.
        nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
        if (j.is_object()) return j;
        const std::string aside = SetAside(file, "unreadable");
        engine::Error("The preferences file could not be read; it is kept as {}.", aside.empty() ? file : aside);
        return nlohmann::json::object();
    }();
    return table;
}

void Write() {
    std::string error;
    // A failed write is only logged; the change stays in memory and goes out with the next write
    // that succeeds.
    if (!WriteFileAtomic(Preferences::File(), Table().dump(1), &error))
        engine::Warn("cannot write the preferences {}: {}", Preferences::File(), error);
}

}  // namespace

std::string Preferences::File() { return engine::Folders::Data() + "/preferences.json"; }

int Preferences::GetInt(const std::string& key, int absent) {
    auto it = Table().find(key);
    return it != Table().end() && it->is_number_integer() ? it->get<int>() : absent;
}

void Preferences::SetInt(const std::string& key, int value) {
    Table()[key] = value;
    Write();
}

std::string Preferences::GetString(const std::string& key, const std::string& absent) {
    auto it = Table().find(key);
    return it != Table().end() && it->is_string() ? it->get<std::string>() : absent;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Table()[key] = value;
    Write();
}

// True whatever the value's type, so GetInt may still return its fallback for a key that exists.
bool Preferences::HasKey(const std::string& key) { return Table().contains(key); }

void Preferences::DeleteKey(const std::string& key) {
    Table().erase(key);
    Write();
}

}  // namespace platform
