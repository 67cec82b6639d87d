#pragma once
// Scenes and the world that holds them: loading by name or build position, single or additive, with
// progress and held-back activation; objects that survive loads; the list of active components.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace engine {

enum class LoadMode { Single, Additive };

class Scene {
public:
    Scene(std::string name, std::string path, int buildIndex);
    ~Scene();

    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    int BuildIndex() const { return buildIndex_; }
    /// Activated and not yet unloaded.
    bool IsLoaded() const { return activated_ && !unloading_; }
    std::vector<Object*> Roots() const;
    /// The first root of that name, or the object at a path "Root/Child".
    Object* Find(std::string_view path) const;
    /// A level's one line that says what it is about, from its file.
    const std::string& Idea() const { return idea_; }

private:
    friend class World;
    friend class Object;
    friend class SceneLoader;
    void Adopt(std::unique_ptr<Object> o);
    std::unique_ptr<Object> Release(Object* o);

    std::string name_, path_, idea_;
    int buildIndex_;
    bool activated_ = false, unloading_ = false;
    std::vector<std::unique_ptr<Object>> roots_;
};

/// A load in progress. Progress stops at 0.9 while activation is held back.
class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    bool allowSceneActivation = true;
    Scene* GetScene() const { return scene_; }
    const std::string& SceneName() const { return name_; }

private:
    friend class World;
    std::string name_;
    LoadMode mode_ = LoadMode::Single;
    bool unload_ = false;
    int stage_ = 0;
    float progress_ = 0;
    bool done_ = false, failed_ = false;
    std::unique_ptr<Scene> pending_;
    Scene* scene_ = nullptr;
};

class World {
public:
    World();
    ~World();
    static World& Current();

    // ---- Build list ----
    void SetBuild(std::vector<std::string> scenePaths);
    int SceneCountInBuild() const { return static_cast<int>(build_.size()); }
    /// The scene path of a build position ("scenes/Mundo.yaml"), empty when out of range.
    std::string ScenePathByBuildIndex(int index) const;
    int BuildIndexOf(std::string_view name) const;

    // ---- Loading ----
    /// Starts loading a scene by name; it activates in a later frame, once allowed.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    /// Builds and activates a scene at once, outside the frame (start-up and tests). Inside a frame it
    /// would destroy what the frame is still calling: there it refuses, and scenes load asynchronously.
    Scene* LoadSceneNow(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Set by the engine while a frame runs.
    bool inFrame = false;
    /// The hook that builds a scene from its file; the scene loader sets it.
    std::function<std::unique_ptr<Scene>(const std::string& name, const std::string& path, int buildIndex)> builder;

    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene* s) { active_ = s; }
    Scene* SceneByName(std::string_view name) const;
    std::vector<Scene*> LoadedScenes() const;
    Scene& Persistent() { return *persistent_; }
    /// Keeps a root object (and its tree) across scene loads.
    void KeepAcrossLoads(Object& o);

    Event<Scene&, LoadMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;

    // ---- Frame phases ----
    void ProcessLoads();
    void RunFirstRuns();
    template <class F>
    void ForEachActive(const char* moment, F&& f);
    void DestroyPending();

    // ---- Searches over active objects in all loaded scenes ----
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindOfType() const;
    template <class T>
    std::vector<T*> FindAllOfType() const;

    // ---- Used by objects and components ----
    void Refresh(Object& subtreeRoot);
    void RefreshComponent(Component& c);
    void ScheduleDestroy(Object& o);
    void ScheduleDestroy(Component& c);
    uint64_t NextSequence() { return ++sequence_; }
    void OrderChanged() { sorted_ = false; }
    /// Destroys every object of every scene now (shutdown).
    void UnloadAll();

private:
    void Activate(std::vector<Scene*> scenes);
    void Unload(Scene& s);
    void DestroyNow(Object& o);
    void DestroyNow(Component& c);
    void Prepare();
    template <class V>
    void CollectActive(Object& o, V&& visit) const;

    std::vector<std::string> build_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> ops_;
    std::vector<Component*> active_list_;
    bool sorted_ = true, compact_ = false;
    std::vector<Object*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    uint64_t sequence_ = 0;
};

template <class F>
void World::ForEachActive(const char* moment, F&& f) {
    Prepare();
    const std::vector<Component*> snapshot = active_list_;
    for (Component* c : snapshot) {
        if (!c->IsActiveAndEnabled() || c->IsDestroying()) continue;
        RunMoment(*c, moment, [&] { f(*c); });
    }
}

template <class V>
void World::CollectActive(Object& o, V&& visit) const {
    if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
    visit(o);
    for (Object* c : o.Children()) CollectActive(*c, visit);
}

template <class T>
T* World::FindOfType() const {
    for (Scene* s : LoadedScenes())
        for (Object* r : s->Roots())
            if (T* t = r->GetInChildren<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> World::FindAllOfType() const {
    std::vector<T*> out;
    for (Scene* s : LoadedScenes())
        for (Object* r : s->Roots())
            for (T* t : r->GetAllInChildren<T>()) out.push_back(t);
    return out;
}

}  // namespace engine
