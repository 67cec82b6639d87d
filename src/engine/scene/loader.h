#pragma once
// Scenes, templates and records from YAML.
//
// A scene file:            objects: [ <object>, ... ]
// An object:               name, tag, layer, active, static, order, position, rotation, scale,
//                          components: [ {type: Name, enabled, order, <fields>} | Name ], children: [...]
// A template instance:     template: path/in/templates, params: {...}, overrides: {Child/Path: {...}},
//                          and any object key, which applies to the instance's root.
// A template file:         params: {name: default, ...}, object: <object>
// In a template, "$name" stands for a parameter's value and "${expression}" for arithmetic on them.
#include <yaml-cpp/yaml.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/codec.h"
#include "engine/scene/scene.h"

namespace engine {

/// A template named in content; checked when the content loads.
struct Template {
    std::string path;
    explicit operator bool() const { return !path.empty(); }
};

template <>
struct Codec<Template> {
    static void Read(const YAML::Node& n, Template& out, LoadContext& ctx);
};

class SceneLoader {
public:
    /// Makes the world build its scenes from files under the content folder.
    static void Install(World& world);
    /// Builds a scene, not yet active. Throws ContentError.
    static std::unique_ptr<Scene> Build(const std::string& name, const std::string& path, int buildIndex);
    /// Builds a template's object under `parent` (or as a root of the active scene), then activates it.
    /// A broken template is logged and gives null.
    static Object* Spawn(const Template& t, Object* parent = nullptr, const YAML::Node& params = {});
    static Object* Spawn(const Template& t, glm::vec3 position, glm::quat rotation, Object* parent = nullptr);
    /// Reads a record file ("records/worlds.yaml") into `out`. Throws ContentError.
    template <class T>
    static void LoadRecord(std::string_view path, T& out) {
        LoadRecordErased(path, &out, InfoOf<T>());
    }
    static void LoadRecordErased(std::string_view path, void* out, const TypeInfo& info);
    /// The parsed file at a content path, cached. Throws ContentError.
    static YAML::Node File(std::string_view path);
    /// Content paths of every file under a content folder with that ending, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view ending = ".yaml");
};

}  // namespace engine
