/*
 * Holds the loaded scenes and decides which components are active, in what order their callbacks
 * run and when things are freed. Loads are requests in ops_ that ProcessLoads carries through over
 * several calls: the builder makes the objects, then Activate sends the first callbacks.
 * RefreshComponent compares a component's state with what it was last told and sends the
 * difference. Active components gather in active_list_, which Prepare must tidy before it is
 * walked. Destruction waits in queues for DestroyPending or, on unload, happens at once through
 * DestroyNow.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

namespace engine {

namespace {
World* g_world = nullptr;

// Walks depth-first, a parent's components before its children's, and SortByOrder is stable, so it
// keeps this order among equals. Orders 0 and 5 on a parent and 0 on its child run as parent 0,
// child 0, parent 5.
void CollectComponents(Object& o, std::vector<Component*>& out) {
    for (auto& c : o.Components()) out.push_back(c.get());
    for (Object* ch : o.Children()) CollectComponents(*ch, out);
}

void SortByOrder(std::vector<Component*>& v) {
    std::stable_sort(v.begin(), v.end(), [](Component* a, Component* b) {
        if (a->Order() != b->Order()) return a->Order() < b->Order();
        return false;
    });
}
}  // namespace

// ---- Scene ----

Scene::Scene(std::string name, std::string path, int buildIndex)
    : name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex) {}

Scene::~Scene() { roots_.clear(); }

std::vector<Object*> Scene::Roots() const {
    std::vector<Object*> out;
    for (auto& r : roots_)
        if (!r->IsDestroying()) out.push_back(r.get());
    return out;
}

Object* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->Name() != first || r->IsDestroying()) continue;
        if (slash == std::string_view::npos) return r.get();
        if (Object* o = r->Find(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

void Scene::Adopt(std::unique_ptr<Object> o) {
    o->parent_ = nullptr;
    o->SetSceneRecursive(this);
    roots_.push_back(std::move(o));
}

// Hands ownership to the caller. The object's scene_ still names this scene until Adopt or
// SetParent overwrites it.
std::unique_ptr<Object> Scene::Release(Object* o) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it)
        if (it->get() == o) {
            auto owned = std::move(*it);
            roots_.erase(it);
            return owned;
        }
    return nullptr;
}

// ---- World ----

World::World() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", "", -1)) {
    // Activated here because this scene never passes through Activate; a Single load skips it
    // explicitly.
    persistent_->activated_ = true;
    g_world = this;
}

World::~World() {
    // Teardown callbacks may call World::Current, so g_world is cleared only after this.
    UnloadAll();
    if (g_world == this) g_world = nullptr;
}

World& World::Current() {
    if (!g_world) throw Fault("no world: the engine is not running");
    return *g_world;
}

void World::SetBuild(std::vector<std::string> scenePaths) { build_ = std::move(scenePaths); }

std::string World::ScenePathByBuildIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(build_.size())) return {};
    return build_[index];
}

// Matches the file name without folder or ending: levels/town.yaml answers to town. The first
// match wins, and -1 means none.
int World::BuildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < build_.size(); ++i)
        if (std::filesystem::path(build_[i]).stem().string() == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name, LoadMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->name_ = std::string(name);
    op->mode_ = mode;
    ops_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex, LoadMode mode) {
    std::string path = ScenePathByBuildIndex(buildIndex);
    return LoadSceneAsync(path.empty() ? std::string() : std::filesystem::path(path).stem().string(), mode);
}

std::shared_ptr<AsyncOperation> World::UnloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->name_ = std::string(name);
    op->unload_ = true;
    ops_.push_back(op);
    return op;
}

Scene* World::LoadSceneNow(std::string_view name, LoadMode mode) {
    if (inFrame) {
        Error("scene '{}' cannot load at once inside a frame; load it asynchronously", name);
        return nullptr;
    }
    int index = BuildIndexOf(name);
    if (index < 0) {
        Error("scene '{}' is not in the build", name);
        return nullptr;
    }
    std::unique_ptr<Scene> s;
    // Builds before anything is unloaded, so a file that fails to load leaves the present scenes
    // as they were.
    try {
        s = builder(std::string(name), build_[index], index);
    } catch (const std::exception& e) {
        Error("{}", e.what());
        return nullptr;
    }
    Scene* raw = s.get();
    if (mode == LoadMode::Single)
        for (Scene* old : LoadedScenes())
            if (old != persistent_.get()) Unload(*old);
    scenes_.push_back(std::move(s));
    if (mode == LoadMode::Single || !active_) active_ = raw;
    Activate({raw});
    return raw;
}

Scene* World::SceneByName(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->Name() == name && s->IsLoaded()) return s.get();
    return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (s->IsLoaded()) out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

void World::KeepAcrossLoads(Object& o) {
    Object* root = o.Root();
    if (root->GetScene() == persistent_.get()) return;
    Scene* from = root->GetScene();
    if (!from) return;
    auto owned = from->Release(root);
    if (owned) persistent_->Adopt(std::move(owned));
}

void World::ProcessLoads() {
    // Each load reads its file in one frame and builds its objects in the next, so progress shows.
    for (auto& op : ops_) {
        if (op->done_ || op->unload_) continue;
        // A new request only moves to stage 1 in this call. The next call builds it, and since the
        // second loop below then already sees stage 2, it can activate in that same call.
        if (op->stage_ == 0) {
            op->stage_ = 1;
            op->progress_ = 0.3f;
        } else if (op->stage_ == 1) {
            op->stage_ = 2;
            int index = BuildIndexOf(op->name_);
            if (index < 0) {
                Error("scene '{}' is not in the build", op->name_);
                op->failed_ = op->done_ = true;
                continue;
            }
            try {
                op->pending_ = builder(op->name_, build_[index], index);
                op->progress_ = 0.9f;
            } catch (const std::exception& e) {
                Error("{}", e.what());
                op->failed_ = op->done_ = true;
            }
        }
    }
    // Activation keeps the order of the requests: a load waits for the ones before it, and an unload
    // asked for after a group of loads comes once they are active, in the same frame, so that no frame
    // shows both what goes and what comes (a loading screen over the level it loaded).
    std::vector<std::shared_ptr<AsyncOperation>> group, after;
    // With load A, load B, unload C and load D queued and all built, the group is A and B, C goes
    // into after, and the loop breaks at D, which waits for the next call. A load that is unbuilt
    // or held back by allowSceneActivation also ends the loop, so later requests wait behind it,
    // unloads included.
    for (auto& op : ops_) {
        if (op->done_) continue;
        if (op->unload_) {
            if (!group.empty()) {
                after.push_back(op);
                continue;
            }
            if (Scene* s = SceneByName(op->name_)) Unload(*s);
            op->done_ = true;
            op->progress_ = 1;
            continue;
        }
        if (!after.empty() || op->stage_ < 2 || !op->allowSceneActivation) break;
        group.push_back(op);
    }
    if (!group.empty()) {
        bool single = false;
        for (auto& op : group) single = single || op->mode_ == LoadMode::Single;
        // One Single load in the group is enough. The group's own scenes are still in pending_,
        // not in scenes_, so only what was there before is cleared.
        if (single)
            for (Scene* old : LoadedScenes())
                if (old != persistent_.get()) Unload(*old);
        std::vector<Scene*> activated;
        for (auto& op : group) {
            Scene* s = op->pending_.get();
            scenes_.push_back(std::move(op->pending_));
            if (op->mode_ == LoadMode::Single || !active_ || !active_->IsLoaded()) active_ = s;
            op->scene_ = s;
            activated.push_back(s);
        }
        Activate(activated);
        for (size_t i = 0; i < group.size(); ++i) {
            group[i]->done_ = true;
            group[i]->progress_ = 1;
        }
        // Raised once the whole group is active and its operations read as done. A callback may
        // have unloaded one of these scenes by now; its pointer still holds, as flagged scenes are
        // erased only further down.
        for (size_t i = 0; i < group.size(); ++i)
            if (activated[i]->IsLoaded()) sceneLoaded.Raise(*activated[i], group[i]->mode_);
        for (auto& op : after) {
            if (Scene* s = SceneByName(op->name_)) Unload(*s);
            op->done_ = true;
            op->progress_ = 1;
        }
    }
    std::erase_if(ops_, [](const std::shared_ptr<AsyncOperation>& op) { return op->done_; });
    const size_t before = scenes_.size();
    std::erase_if(scenes_, [](const std::unique_ptr<Scene>& s) { return s->unloading_; });
    // What only the scenes that went used is let go: memory stays level over loads.
    if (scenes_.size() != before) Assets::DropUnused();
    // A load leaves much freed behind (the parsed files, the building's scratch): give those pages back.
    if (!group.empty() || scenes_.size() != before) ReturnFreedMemory();
}

void World::Activate(std::vector<Scene*> scenes) {
    std::vector<Component*> all;
    for (Scene* s : scenes) {
        s->activated_ = true;
        for (Object* r : s->Roots()) CollectComponents(*r, all);
    }
    // Sorted across all the scenes together, after each is marked activated: an order 0 component
    // in the second scene is told before an order 5 one in the first.
    SortByOrder(all);
    // A callback can destroy components still waiting in this list; a Ref to one then reads null
    // and it is skipped.
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (auto& r : refs)
        if (Component* c = r.Get()) RefreshComponent(*c);
}

// Tells listeners while the objects still exist, then destroys from a copy of the roots, as
// DestroyNow takes each out of roots_. The flag goes up last, so ActiveInHierarchy does not turn
// false for the whole scene during the teardown callbacks. The Scene itself stays in scenes_ until
// ProcessLoads or UnloadAll erases it.
void World::Unload(Scene& s) {
    if (s.unloading_) return;
    sceneUnloaded.Raise(s);
    std::vector<Object*> roots;
    for (auto& r : s.roots_) roots.push_back(r.get());
    for (Object* r : roots) DestroyNow(*r);
    s.roots_.clear();
    s.unloading_ = true;
    if (active_ == &s) {
        active_ = nullptr;
        for (auto& other : scenes_)
            if (other->IsLoaded()) {
                active_ = other.get();
                break;
            }
    }
}

void World::UnloadAll() {
    for (auto& s : scenes_) Unload(*s);
    scenes_.clear();
    if (persistent_) {
        std::vector<Object*> roots;
        for (auto& r : persistent_->roots_) roots.push_back(r.get());
        for (Object* r : roots) DestroyNow(*r);
        persistent_->roots_.clear();
    }
    ops_.clear();
}

void World::Refresh(Object& root) {
    std::vector<Component*> all;
    CollectComponents(root, all);
    SortByOrder(all);
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (auto& r : refs)
        if (Component* c = r.Get()) RefreshComponent(*c);
}

// Compares what the component should be (want) with what it was last told (notified_), so a
// repeated call without a change sends nothing. OnCreate comes once, when the object is first
// active, even if the component is disabled; OnEnable also needs enabled_.
void World::RefreshComponent(Component& c) {
    if (c.destroyed_) return;
    bool objectActive = c.object_->ActiveInHierarchy();
    if (objectActive && !c.created_) {
        c.created_ = true;
        RunMoment(c, "OnCreate", [&] { c.OnCreate(); });
        // Asked again because OnCreate may have hidden its own object, and then no OnEnable may
        // follow.
        objectActive = c.object_->ActiveInHierarchy();
    }
    const bool want = objectActive && c.enabled_ && c.created_ && !c.destroyed_;
    if (want && !c.notified_) {
        // Set before the callback, so a refresh started from within OnEnable does not send it a
        // second time.
        c.notified_ = true;
        c.listed_ = true;
        // A component disabled and enabled again before Prepare runs is still in the list; without
        // this check it would stand there twice.
        if (!c.inList_) {
            active_list_.push_back(&c);
            c.inList_ = true;
        }
        sorted_ = false;
        RunMoment(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!want && c.notified_) {
        c.notified_ = false;
        c.listed_ = false;
        compact_ = true;
        RunMoment(c, "OnDisable", [&] { c.OnDisable(); });
    }
    // Hiding the object stops its routines; disabling only the component does not.
    if (!c.object_->ActiveInHierarchy()) Scheduler::Current().StopAll(c);
}

// RefreshComponent only raises flags, and the list is cleaned and sorted here in one go. Equal
// orders fall back to sequence_, the order of adding: order 5 with sequence 3, order 5 with
// sequence 1 and order 0 with sequence 9 come out as sequences 9, 1, 3.
void World::Prepare() {
    if (compact_) {
        std::erase_if(active_list_, [](Component* c) {
            if (c->listed_) return false;
            c->inList_ = false;
            return true;
        });
        compact_ = false;
    }
    if (!sorted_) {
        std::stable_sort(active_list_.begin(), active_list_.end(), [](Component* a, Component* b) {
            if (a->order_ != b->order_) return a->order_ < b->order_;
            return a->sequence_ < b->sequence_;
        });
        sorted_ = true;
    }
}

void World::RunFirstRuns() {
    // Components enabled by a first run get theirs in the same pass.
    for (bool any = true; any;) {
        any = false;
        Prepare();
        // A copy, as first runs may enable or add components and so grow active_list_. Those are
        // picked up in the next round, and the rounds end when one finds nobody new.
        const std::vector<Component*> snapshot = active_list_;
        for (Component* c : snapshot) {
            // A component hidden earlier in this round is passed over with firstRun_ still false,
            // so it can get its call after it is shown again.
            if (!c->listed_ || c->firstRun_ || c->destroying_ || !c->notified_) continue;
            c->firstRun_ = true;
            any = true;
            RunMoment(*c, "OnFirstRun", [&] { c->OnFirstRun(); });
        }
    }
}

void World::ScheduleDestroy(Object& o) { destroyObjects_.push_back(&o); }
void World::ScheduleDestroy(Component& c) { destroyComponents_.push_back(&c); }

void World::DestroyPending() {
    // Objects destroyed by a destruction's callbacks go in the same pass. The lists hold raw pointers,
    // so anything destroyed another way first (a scene unload) is looked up by its life, below.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Moved out first, so requests made by callbacks land in empty queues and are taken in the
        // next round.
        auto objects = std::move(destroyObjects_);
        auto components = std::move(destroyComponents_);
        destroyObjects_.clear();
        destroyComponents_.clear();
        // All Refs of a round are made before its first destruction: if a parent and then its
        // child are queued, freeing the parent leaves the child's Ref null and it is skipped.
        std::vector<Ref<Object>> objectRefs(objects.begin(), objects.end());
        std::vector<Ref<Component>> componentRefs(components.begin(), components.end());
        for (auto& r : componentRefs)
            if (Component* c = r.Get()) DestroyNow(*c);
        for (auto& r : objectRefs)
            if (Object* o = r.Get()) DestroyNow(*o);
    }
}

void World::DestroyNow(Component& c) {
    if (c.destroyed_) return;
    c.destroying_ = true;
    if (c.notified_) {
        c.notified_ = false;
        c.listed_ = false;
        RunMoment(c, "OnDisable", [&] { c.OnDisable(); });
    }
    Scheduler::Current().StopAll(c);
    if (c.created_) RunMoment(c, "OnDestroy", [&] { c.OnDestroy(); });
    c.destroyed_ = true;
    c.life_->alive = false;
    if (c.inList_) {
        std::erase(active_list_, &c);
        c.inList_ = false;
    }
    auto& list = c.object_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            list.erase(it);
            break;
        }
}

void World::DestroyNow(Object& o) {
    if (!o.life_->alive) return;
    std::vector<Component*> all;
    CollectComponents(o, all);
    SortByOrder(all);
    std::function<void(Object&)> mark = [&](Object& x) {
        x.destroying_ = true;
        for (Object* ch : x.Children()) mark(*ch);
    };
    mark(o);
    // Two passes, so no OnDestroy is sent from here before the whole subtree has had its
    // OnDisable. OnDestroy goes only to components that had OnCreate.
    for (Component* c : all) {
        c->destroying_ = true;
        if (c->notified_) {
            c->notified_ = false;
            c->listed_ = false;
            RunMoment(*c, "OnDisable", [&] { c->OnDisable(); });
        }
    }
    for (Component* c : all) {
        Scheduler::Current().StopAll(*c);
        if (c->created_ && !c->destroyed_) RunMoment(*c, "OnDestroy", [&] { c->OnDestroy(); });
        c->destroyed_ = true;
        c->life_->alive = false;
    }
    std::unordered_set<Component*> gone(all.begin(), all.end());
    std::erase_if(active_list_, [&](Component* c) { return gone.count(c) > 0; });
    std::function<void(Object&)> kill = [&](Object& x) {
        x.life_->alive = false;
        for (Object* ch : x.Children()) kill(*ch);
    };
    kill(o);
    // Free it: from its parent, or from its scene's roots.
    std::unique_ptr<Object> owned;
    if (Object* p = o.parent_) {
        auto& sib = p->children_;
        for (auto it = sib.begin(); it != sib.end(); ++it)
            if (it->get() == &o) {
                owned = std::move(*it);
                sib.erase(it);
                break;
            }
        p->RebuildView();
    } else if (o.scene_) {
        owned = o.scene_->Release(&o);
    }
}

Object* World::FindWithTag(std::string_view tag) const {
    Object* found = nullptr;
    for (Scene* s : LoadedScenes()) {
        for (Object* r : s->Roots()) {
            // The visitor cannot end the walk, so the null check keeps the first match from being
            // overwritten. Persistent objects are searched last, as LoadedScenes puts their scene
            // at the end.
            CollectActive(*r, [&](Object& o) {
                if (!found && o.CompareTag(tag)) found = &o;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (Scene* s : LoadedScenes())
        for (Object* r : s->Roots())
            CollectActive(*r, [&](Object& o) {
                if (o.CompareTag(tag)) out.push_back(&o);
            });
    return out;
}

}  // namespace engine
