#pragma once
// Assets named by content paths (relative to the content folder), loaded once and shared.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Assets {
public:
    static void SetRoot(std::string contentDir);
    static const std::string& Root();
    /// The content path of a file under the content folder, for messages; the file itself otherwise.
    static std::string ContentPath(const std::string& fullPath);
    /// The file of a content path; empty when there is none.
    static std::string FullPath(std::string_view path);

    /// Registers how a type of asset loads from its file. The loader throws std::exception on failure.
    /// A path with a suffix ("models/knight.glb#Run") reaches the loader as the file's full path with
    /// the same suffix.
    template <class T>
    static void SetLoader(std::function<std::shared_ptr<T>(const std::string& fullPath)> loader) {
        SetLoaderErased(std::type_index(typeid(T)),
                        [loader](const std::string& p) -> std::shared_ptr<void> { return loader(p); });
    }
    /// The asset at a content path, cached; throws ContentError naming the path when it cannot load.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(std::remove_const_t<T>)), path));
    }
    static void ClearCache();
    /// Lets go of the cached assets that nothing else holds (after a scene has gone, what only it used).
    static void DropUnused();

    static void SetLoaderErased(std::type_index t, std::function<std::shared_ptr<void>(const std::string&)> loader);
    static std::shared_ptr<void> LoadErased(std::type_index t, std::string_view path);
};

}  // namespace engine
