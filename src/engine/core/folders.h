#pragma once
// Where the game reads and writes: its content, the player's data folder and a cache folder.
#include <string>

namespace engine {

class Folders {
public:
    /// The data folder: the one given, or the system's per-user folder for the game. Created if missing.
    /// False with a message when it cannot be made.
    static bool SetData(const std::string& dir);
    static const std::string& Data();
    /// A cache folder inside the data folder, for files that may be lost (a shared picture).
    static std::string Cache();
    static void SetContent(const std::string& dir);
    static const std::string& Content();
    /// The system's per-user folder for the game's data.
    static std::string DefaultData();
};

}  // namespace engine
