/*
 * Holds a small table of integers in memory, filled from a text file at first access and written
 * back whole after a change. Each accessor goes through Loaded, so no call order is needed.
 */
#include "core/platform_prefs.h"

#include <charconv>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "platform/storage.h"

namespace {

// One "key=value" a line; keys are the game's own constants and hold no '=' nor line break.
std::optional<std::map<std::string, int32_t>>& Table() {
    // No value means not read yet; an empty map means read, with nothing in it.
    static std::optional<std::map<std::string, int32_t>> table;
    return table;
}

std::map<std::string, int32_t>& Loaded() {
    auto& t = Table();
    if (t) return *t;
    // Set before reading, so a missing file counts as loaded and is not tried again until Reload.
    t.emplace();
    const auto text = platform::ReadFile(PlatformPrefs::FileName());
    if (!text) return *t;
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.rfind('=');
        int32_t v = 0;
        if (eq == std::string::npos) continue;
        const char* b = line.data() + eq + 1;
        const char* e = line.data() + line.size();
        auto r = std::from_chars(b, e, v);
        // The whole tail must be a number: "a=80" gives 80, while "a=" and "a=80x" are skipped. A
        // skipped line is gone from the file after the next Write.
        if (r.ec != std::errc() || r.ptr != e) {
            engine::Warn("Skipping an unreadable device preference: '{}'", line);
            continue;
        }
        (*t)[line.substr(0, eq)] = v;
    }
    return *t;
}

void Write() {
    std::string text;
    for (const auto& [k, v] : Loaded()) text += k + "=" + std::to_string(v) + "\n";
    std::string error;
    // A failure is only logged; the table keeps the change, and the next Write includes it.
    if (!platform::WriteFileAtomic(PlatformPrefs::FileName(), text, &error))
        engine::Error("Device preferences not written: {}", error);
}

}  // namespace

int32_t PlatformPrefs::GetInt(const std::string& key) {
    const auto& t = Loaded();
    auto it = t.find(key);
    return it == t.end() ? 0 : it->second;
}

void PlatformPrefs::SetInt(const std::string& key, int32_t value) {
    Loaded()[key] = value;
    Write();
}

bool PlatformPrefs::HasKey(const std::string& key) { return Loaded().count(key) > 0; }

void PlatformPrefs::DeleteKey(const std::string& key) {
    if (Loaded().erase(key) > 0) Write();
}

std::string PlatformPrefs::FileName() { return engine::Folders::Data() + "/DevicePrefs"; }

void PlatformPrefs::Reload() { Table().reset(); }
