#pragma once
// Files of the data folder, written so that a crash or a kill at any moment leaves either the old
// content or the new, never a mixture, and a failure loses nothing.
#include <optional>
#include <string>

namespace platform {

/// The whole file, or null when it does not exist or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
/// Writes a temporary file beside `path`, syncs it, renames it over `path` and syncs the folder.
/// False (with `error` set and `path` untouched) on any failure.
bool WriteFileAtomic(const std::string& path, const std::string& content, std::string* error = nullptr);
bool Exists(const std::string& path);
/// Removes a file; a missing one is no error.
bool Remove(const std::string& path);
/// Renames a file that cannot be used to a name of its own beside it ("SaveData.unreadable-1"...), so
/// that nothing overwrites it. Gives the new path, empty on failure.
std::string SetAside(const std::string& path, const std::string& why);

}  // namespace platform
