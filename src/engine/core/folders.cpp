/*
 * Holds the data and content paths for the whole process. The data folder is settled late: the
 * first Data call with none set falls back on DefaultData, and Cache builds on Data.
 */
#include "engine/core/folders.h"

#include <SDL.h>

#include <filesystem>

#include "engine/core/log.h"

namespace engine {
namespace {
std::string g_data, g_content = "content";
}

bool Folders::SetData(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        Error("cannot use the data folder {}: {}", dir, ec ? ec.message() : "not a folder");
        return false;
    }
    // Made absolute so that a later change of working directory does not move the folder.
    g_data = std::filesystem::absolute(dir).lexically_normal().string();
    return true;
}

const std::string& Folders::Data() {
    if (g_data.empty()) SetData(DefaultData());
    return g_data;
}

std::string Folders::Cache() {
    std::string dir = Data() + "/cache";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

void Folders::SetContent(const std::string& dir) { g_content = dir; }
const std::string& Folders::Content() { return g_content; }

std::string Folders::DefaultData() {
    if (char* p = SDL_GetPrefPath("brackenholt", "Brackenholt")) {
        std::string s = p;
        SDL_free(p);
        while (!s.empty() && s.back() == '/') s.pop_back();
        return s;
    }
    // With no path from SDL, a relative name serves; SetData resolves it against the working
    // directory.
    return "brackenholt-data";
}

}  // namespace engine
