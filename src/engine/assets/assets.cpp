/*
 * Turns content paths into shared assets. LoadErased tries the cache, then the loader registered
 * for the type, resolves the file under the root through FullPath and stores what the loader
 * returns. The root, the loaders and the cache are process-wide, so a type's loader must be
 * registered before its first load.
 */
#include "engine/assets/assets.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>

#include "engine/scene/type.h"

namespace engine {
namespace {
std::string g_root = "content";
std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>>& Loaders() {
    static std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders;
    return loaders;
}
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Cache() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    return cache;
}
}  // namespace

void Assets::SetRoot(std::string contentDir) { g_root = std::move(contentDir); }
const std::string& Assets::Root() { return g_root; }

std::string Assets::FullPath(std::string_view path) {
    namespace fs = std::filesystem;
    // Content paths never leave the content folder.
    fs::path rel = fs::path(path).lexically_normal();
    // Normalising first folds inner dots, so testing the first component is enough:
    // "models/../../x" becomes "../x" and is refused, while "a/../b" becomes "b" and passes.
    if (rel.empty() || rel.is_absolute() || *rel.begin() == "..") return {};
    fs::path full = fs::path(g_root) / rel;
    std::error_code ec;
    return fs::is_regular_file(full, ec) ? full.string() : std::string();
}

std::string Assets::ContentPath(const std::string& full) {
    std::error_code ec;
    auto rel = std::filesystem::relative(full, g_root, ec);
    return ec || rel.empty() || rel.native().starts_with("..") ? full : rel.generic_string();
}

void Assets::SetLoaderErased(std::type_index t, std::function<std::shared_ptr<void>(const std::string&)> loader) {
    Loaders()[t] = std::move(loader);
}

std::shared_ptr<void> Assets::LoadErased(std::type_index t, std::string_view path) {
    // The key holds the type and the whole path with its suffix, so two clips of one .glb are
    // separate entries.
    auto key = std::make_pair(t, std::string(path));
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    auto loader = Loaders().find(t);
    if (loader == Loaders().end()) throw ContentError(fmt::format("no loader for assets like '{}'", path));
    // "models/knight.glb#Run" names a part of a file: the loader gets the file's path with the suffix.
    const size_t hash = path.rfind('#');
    const std::string_view file = hash == std::string_view::npos ? path : path.substr(0, hash);
    std::string full = FullPath(file);
    if (full.empty()) throw ContentError(fmt::format("no asset '{}' under {}", path, g_root));
    if (hash != std::string_view::npos) full += path.substr(hash);
    std::shared_ptr<void> asset;
    try {
        asset = loader->second(full);
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& e) {
        throw ContentError(fmt::format("{}: {}", full, e.what()));
    }
    // Stored only once the loader has succeeded, so a load that threw is tried again next time.
    Cache()[key] = asset;
    return asset;
}

void Assets::ClearCache() { Cache().clear(); }

void Assets::DropUnused() {
    // An asset may hold others (a model its textures): go round until nothing more is let go.
    for (bool dropped = true; dropped;) {
        const size_t before = Cache().size();
        // A count of 1 means that only the cache holds the asset. Erasing a model can bring its
        // texture from 2 to 1, which this pass or the next then erases.
        std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
        dropped = Cache().size() != before;
    }
}

}  // namespace engine
