#pragma once
// Objects: named, tagged nodes of a scene's tree that carry components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/life.h"
#include "engine/scene/transform.h"

namespace engine {

class Component;
class Scene;

class Object {
public:
    explicit Object(std::string name = "Object");
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// A new active root object in the active scene, or a child of `parent`.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// A new object in a given scene (as a root when `parent` is null); nothing runs until it is active.
    static Object& CreateIn(Scene& scene, Object* parent, std::string name);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    bool IsStatic() const { return static_; }
    void SetStatic(bool s) { static_ = s; }
    /// Order of this object's components among all others in every moment; children inherit it.
    int Order() const { return order_; }
    void SetOrder(int order) { order_ = order; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    /// Sets the flag alone, for objects being built that nothing runs on yet.
    void activeSelfForLoad(bool active) { activeSelf_ = active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Object* Parent() const { return parent_; }
    const std::vector<Object*>& Children() const { return childView_; }
    /// Moves this object under `parent` (null: a root of the parent's scene, or of its own).
    void SetParent(Object* parent, bool keepWorldPlacement = true);
    /// The child at a relative path of names "A/B"; ".." climbs.
    Object* Find(std::string_view path) const;
    Object* Root();
    Scene* GetScene() const { return scene_; }
    /// "Root/Child/Leaf", for messages.
    std::string Path() const;

    template <class T>
    T* Get() const;
    template <class T>
    std::vector<T*> GetAll() const;
    /// This object, then its descendants depth-first; active ones only unless asked.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T, class... A>
    T& Add(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        AddComponent(std::move(c));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> c);

    /// Destroys this object and its subtree at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return destroying_; }
    const LifeToken& Life() const { return life_; }

private:
    friend class Scene;
    friend class World;
    friend class Component;
    void SetSceneRecursive(Scene* s);
    void RebuildView();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_, tag_ = "Untagged";
    int layer_ = 0;
    int order_ = 0;
    bool static_ = false;
    bool activeSelf_ = true;
    bool destroying_ = false;
    Transform transform_;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<Object*> childView_;
    std::vector<std::unique_ptr<Component>> components_;
    LifeToken life_ = std::make_shared<engine::Life>();
};

}  // namespace engine

#include "engine/scene/component.h"

namespace engine {

template <class T>
T* Object::Get() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
}
template <class T>
std::vector<T*> Object::GetAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
}
template <class T>
void Object::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Object* child : childView_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}
template <class T>
T* Object::GetInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}
template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}
template <class T>
T* Object::GetInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (T* t = o->Get<T>()) return t;
    return nullptr;
}

}  // namespace engine
