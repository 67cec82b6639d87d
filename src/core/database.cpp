/*
 * Turns a database's folder and asset name into its content path by plain text removal.
 */
#include "core/database.h"

namespace Database {

namespace {
std::string EraseAll(std::string_view text, std::string_view what) {
    std::string s(text);
    // `what` must not be empty, since find would then match at the same place forever.
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at)) s.erase(at, what.size());
    return s;
}
}  // namespace

std::string ResourcePath(std::string_view dbPath, std::string_view dbName) {
    return EraseAll(dbPath, "Resources/") + EraseAll(dbName, ".asset");
}

std::string ContentPath(std::string_view resourcePath) { return "records/" + std::string(resourcePath) + ".yaml"; }

}  // namespace Database
