/*
 * Keeps each saved game as one file in a folder, named after the game. The file work is done at
 * once, inside the call; just the answer is posted to the main loop, so a callback never runs
 * before Save, Fetch or Load has returned. The callbacks are posted with no owner, so whatever
 * they capture must still exist when they run.
 */
#include "platform/cloud_saves.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/storage.h"

namespace platform {

namespace {

constexpr size_t kMaxName = 64;
constexpr const char* kExtension = ".save";

/// Answers come a frame later on the main loop, as a service over the network would answer.
void Answer(std::function<void()> f) { engine::Engine::Current().Post(std::move(f)); }

std::string PathOf(const std::string& name) { return CloudSaves::Folder() + "/" + name + kExtension; }

}  // namespace

std::string CloudSaves::Folder() { return engine::Folders::Data() + "/cloud"; }

// The ranges are plain ASCII, so dots, slashes and accented letters fail: "slot_1" is taken,
// "../a" is not. The path is built from the name as it stands, so this check has to come before
// PathOf.
bool CloudSaves::ValidName(const std::string& name) {
    if (name.empty() || name.size() > kMaxName) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

void CloudSaves::Save(const std::string& name, const std::string& bytes, Done done) {
    std::string error;
    bool ok = false;
    if (!ValidName(name)) {
        error = "a saved game's name may hold only letters, digits, '-' and '_' (at most 64)";
    } else {
        std::error_code ec;
        // An error here is not looked at: without the folder the write below fails and gives the
        // message.
        std::filesystem::create_directories(Folder(), ec);
        ok = WriteFileAtomic(PathOf(name), bytes, &error);
    }
    Answer([done = std::move(done), ok, error] {
        if (done) done(ok, error);
    });
}

void CloudSaves::Fetch(Listed listed) {
    std::vector<SavedGameMeta> games;
    std::error_code ec;
    // No folder yet is no saved game, not a failure.
    if (std::filesystem::is_directory(Folder(), ec) && !ec)
        for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) {
            const auto& p = entry.path();
            // Files that Save would not have written are passed over, as are subfolders.
            if (!entry.is_regular_file(ec) || p.extension() != kExtension) continue;
            // The stem drops just the last extension: "a.b.save" gives "a.b", which the name check
            // then refuses.
            const std::string name = p.stem().string();
            if (!ValidName(name)) continue;
            games.push_back({name, static_cast<int64_t>(entry.file_size(ec))});
        }
    std::sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    // Asking about a missing folder leaves this error behind; clearing it makes the answer a
    // success with an empty list.
    if (ec == std::errc::no_such_file_or_directory) ec.clear();
    const bool ok = !ec;
    const std::string error = ec ? ec.message() : std::string();
    Answer([listed = std::move(listed), ok, error, games = std::move(games)] {
        if (listed) listed(ok, error, games);
    });
}

void CloudSaves::Load(const SavedGameMeta& game, Loaded loaded) {
    std::string error, bytes;
    bool ok = false;
    if (!ValidName(game.name)) {
        error = "no saved game may be named so";
    } else if (auto content = ReadFile(PathOf(game.name))) {
        bytes = std::move(*content);
        ok = true;
    } else if (Exists(PathOf(game.name))) {
        // The file is there but did not read, which is told apart from a name that was never
        // saved.
        const std::string aside = SetAside(PathOf(game.name), "it cannot be read");
        engine::Warn("The saved game '{}' cannot be read; it is set aside as {}", game.name, aside);
        error = "the saved game cannot be read";
    } else {
        error = "no saved game of that name";
    }
    Answer([loaded = std::move(loaded), ok, error, bytes = std::move(bytes)] {
        if (loaded) loaded(ok, error, bytes);
    });
}

}  // namespace platform
