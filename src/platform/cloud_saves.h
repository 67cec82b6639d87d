#pragma once
// The platform's saved games "in the cloud", kept as files of a folder of their own in the data folder:
// a game is saved under a name, the list of saved games is fetched, and one is loaded back. Each answer
// comes on the main loop with a success flag and an error message. A name can never leave its folder:
// only letters, digits, '-' and '_' are taken, at most 64 of them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct SavedGameMeta {
    std::string name;
    int64_t length = 0;
};

class CloudSaves {
public:
    using Done = std::function<void(bool ok, const std::string& error)>;
    using Listed = std::function<void(bool ok, const std::string& error, const std::vector<SavedGameMeta>& games)>;
    using Loaded = std::function<void(bool ok, const std::string& error, const std::string& bytes)>;

    /// The folder of the saved games: "<data folder>/cloud".
    static std::string Folder();
    static bool ValidName(const std::string& name);

    static void Save(const std::string& name, const std::string& bytes, Done done);
    /// In name order.
    static void Fetch(Listed listed);
    /// A game that cannot be read is set aside with a log line, and the answer fails.
    static void Load(const SavedGameMeta& game, Loaded loaded);
};

}  // namespace platform
