/*
 * Connects animation to the rest of the engine: component and enum names for the type registry,
 * loaders for clips and controllers, and the system itself. RegisterAnimationTypes hands LoadClip
 * and LoadController to Assets, which receives them as the loaders for their types. LoadClip
 * chooses by path between one named clip of a glTF model, a model's first clip and a YAML clip.
 * InstallAnimation is separate and works on one engine.
 */
#include "engine/animation/register.h"

#include <filesystem>
#include <map>

#include "engine/animation/animation.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

// The content path of a file, for messages.
std::shared_ptr<AnimationClip> LoadClip(const std::string& fullPath) {
    // "models/knight.glb#Run": one clip of a model; each model is read once.
    const size_t hash = fullPath.rfind('#');
    // The last '#' splits the path, so the file name may contain earlier ones but the clip name
    // may not.
    if (hash != std::string::npos) {
        const std::string file = fullPath.substr(0, hash), name = fullPath.substr(hash + 1);
        static std::map<std::string, std::vector<std::shared_ptr<AnimationClip>>> models;
        auto it = models.find(file);
        // The cache lives as long as the program and keeps the model's clips alive. If reading
        // throws, nothing is stored and the next request tries again.
        if (it == models.end()) it = models.emplace(file, LoadGltfClips(file)).first;
        std::string known;
        for (auto& c : it->second) {
            // With duplicate names, the first clip in the model wins.
            if (c->name == name) return c;
            known += (known.empty() ? "" : ", ") + c->name;
        }
        throw ContentError(fmt::format("{}: no clip '{}' (it has: {})", Assets::ContentPath(file), name,
                                       known.empty() ? "none" : known));
    }
    const std::string ext = std::filesystem::path(fullPath).extension().string();
    // Without a '#', the model's first clip is taken, read directly rather than through the cache
    // above.
    if (ext == ".glb" || ext == ".gltf") {
        auto all = LoadGltfClips(fullPath);
        if (all.empty()) throw ContentError(fmt::format("{}: the model has no clips", Assets::ContentPath(fullPath)));
        return all.front();
    }
    YAML::Node root;
    const std::string path = Assets::ContentPath(fullPath);
    root = ReadYamlFile(fullPath, path);
    auto clip = std::make_shared<AnimationClip>(AnimationClip::FromYaml(root, path));
    // Set after parsing, so the file name decides: "walk.yaml" gives "walk".
    clip->name = std::filesystem::path(fullPath).stem().string();
    return clip;
}

std::shared_ptr<AnimatorController> LoadController(const std::string& fullPath) {
    const std::string path = Assets::ContentPath(fullPath);
    YAML::Node root;
    root = ReadYamlFile(fullPath, path);
    return AnimatorController::FromYaml(root, path);
}

}  // namespace

void RegisterAnimationTypes() {
    auto& reg = TypeRegistry::Get();
    reg.Component<Animator>("Animator");
    reg.Component<Animation>("Animation");
    reg.Enum<AnimatorUpdateMode>("AnimatorUpdateMode",
                                 {{"Normal", static_cast<int>(AnimatorUpdateMode::Normal)},
                                  {"UnscaledTime", static_cast<int>(AnimatorUpdateMode::UnscaledTime)}});
    reg.Enum<AnimationWrap>("AnimationWrap", {{"Default", static_cast<int>(AnimationWrap::Default)},
                                              {"Once", static_cast<int>(AnimationWrap::Once)},
                                              {"Loop", static_cast<int>(AnimationWrap::Loop)},
                                              {"PingPong", static_cast<int>(AnimationWrap::PingPong)},
                                              {"ClampForever", static_cast<int>(AnimationWrap::ClampForever)}});
    Assets::SetLoader<AnimationClip>(LoadClip);
    Assets::SetLoader<AnimatorController>(LoadController);
}

void InstallAnimation(Engine& engine) {
    // Checking first makes repeated calls harmless: an engine that has the system keeps it.
    if (!engine.GetSystem<AnimationSystem>()) engine.AddSystem<AnimationSystem>();
}

}  // namespace engine
