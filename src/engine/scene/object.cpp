/*
 * Builds and reshapes a tree in which a parent, or the scene for a root, owns its nodes, while
 * childView_ mirrors the children as raw pointers. Calls that can change what is active ask the
 * World to refresh, and the World runs the callbacks. Destruction takes two steps: the calls here
 * mark and queue, and the World frees later. Calls that reach the World need a live one, since
 * World::Current throws otherwise.
 */
#include "engine/scene/object.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/scene/type.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)), transform_(*this) {}

// Drops the life flag first, so a Ref to this object already reads empty while its components and
// children are freed. No OnDisable or OnDestroy is sent from here; World::DestroyNow runs those
// beforehand.
Object::~Object() {
    life_->alive = false;
    components_.clear();
    children_.clear();
}

Object& Object::Create(std::string name, Object* parent) {
    World& world = World::Current();
    Scene* s = parent ? parent->scene_ : world.ActiveScene() ? world.ActiveScene() : &world.Persistent();
    return CreateIn(*s, parent, std::move(name));
}

// With a parent, the parent's scene wins over the one passed in. No refresh is needed, as a new
// object has no components to notify.
Object& Object::CreateIn(Scene& scene, Object* parent, std::string name) {
    auto o = std::make_unique<Object>(std::move(name));
    Object& ref = *o;
    if (parent) {
        o->parent_ = parent;
        o->SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(o));
        parent->RebuildView();
    } else {
        scene.Adopt(std::move(o));
    }
    return ref;
}

bool Object::ActiveInHierarchy() const {
    if (!activeSelf_) return false;
    if (parent_) return parent_->ActiveInHierarchy();
    return scene_ && scene_->activated_ && !scene_->unloading_;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Current().Refresh(*this);
}

// Must follow every change of children_: the World walks this view, and a stale entry would point
// at a freed or moved object.
void Object::RebuildView() {
    childView_.clear();
    for (auto& c : children_) childView_.push_back(c.get());
}

void Object::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& c : children_) c->SetSceneRecursive(s);
}

void Object::SetParent(Object* parent, bool keepWorldPlacement) {
    if (parent == parent_) return;
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) return;  // never under its own subtree
    // Read before the node is detached, since under another parent the same local values would
    // mean another place.
    const glm::vec3 pos = transform_.Position();
    const glm::quat rot = transform_.Rotation();
    const glm::vec3 scale = transform_.LossyScale();

    std::unique_ptr<Object> self;
    if (parent_) {
        auto& sib = parent_->children_;
        for (auto it = sib.begin(); it != sib.end(); ++it)
            if (it->get() == this) {
                self = std::move(*it);
                sib.erase(it);
                break;
            }
        parent_->RebuildView();
    } else if (scene_) {
        self = scene_->Release(this);
    }
    if (!self) return;

    if (parent) {
        parent_ = parent;
        SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(self));
        parent->RebuildView();
    } else {
        Scene* s = scene_;
        parent_ = nullptr;
        s->Adopt(std::move(self));
    }
    if (keepWorldPlacement) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
        // Divides per axis: world scale 2 under a parent of scale 4 becomes local scale 0.5.
        const glm::vec3 ps = parent ? parent->transform_.LossyScale() : glm::vec3(1);
        transform_.SetLocalScale(scale / ps);
    } else {
        transform_.Changed();
    }
    World::Current().Refresh(*this);
}

// Takes one name per round. From A, "../B" climbs to the parent and picks its child B. Empty parts
// and "." are skipped, so an empty path gives this object; climbing past the root gives null.
Object* Object::Find(std::string_view path) const {
    const Object* o = this;
    while (!path.empty() && o) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            o = o->parent_;
            continue;
        }
        const Object* next = nullptr;
        for (auto& c : o->children_)
            if (c->name_ == part && !c->destroying_) {
                next = c.get();
                break;
            }
        o = next;
    }
    return const_cast<Object*>(o);
}

Object* Object::Root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

Component& Object::AddComponent(std::unique_ptr<Component> c) {
    Component& ref = *c;
    World& world = World::Current();
    c->object_ = this;
    c->type_ = TypeRegistry::Get().Of(std::type_index(typeid(ref)));
    c->sequence_ = world.NextSequence();
    // An order given through SetOrder wins, then the nearest non-zero order from this object
    // upwards, then the type's default. With default 10, 0 here, 5 on the parent and 7 above it,
    // the result is 5. It is settled once, so later order changes on the objects do not reach this
    // component.
    if (!c->orderSet_) {
        int order = c->type_ ? c->type_->defaultOrder : 0;
        for (const Object* o = this; o; o = o->parent_)
            if (o->order_ != 0) {
                order = o->order_;
                break;
            }
        c->order_ = order;
    }
    // Listed before the refresh, because on an active object that runs OnCreate, which may look up
    // its own object's components.
    components_.push_back(std::move(c));
    world.RefreshComponent(ref);
    return ref;
}

// Marks the whole subtree at once, so Get and Find pass over it from now on, though the memory
// stays until World::DestroyPending runs.
void Object::Destroy() {
    if (destroying_) return;
    std::function<void(Object&)> mark = [&](Object& o) {
        o.destroying_ = true;
        for (auto& c : o.components_) c->destroying_ = true;
        for (auto& ch : o.children_) mark(*ch);
    };
    mark(*this);
    World::Current().ScheduleDestroy(*this);
}

// ---- Component ----

Component::~Component() { life_->alive = false; }

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_) World::Current().RefreshComponent(*this);
}

void Component::SetOrder(int order) {
    order_ = order;
    orderSet_ = true;
    World::Current().OrderChanged();
}

RoutineHandle Component::StartRoutine(Routine routine) { return Scheduler::Current().Start(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle& handle) {
    handle.Stop();
    handle = {};
}

void Component::StopAllRoutines() { Scheduler::Current().StopAll(*this); }

void Component::Destroy() {
    if (destroying_) return;
    destroying_ = true;
    World::Current().ScheduleDestroy(*this);
}

std::string Component::Path() const {
    return fmt::format("{}:{}", object_ ? object_->Path() : std::string("(no object)"),
                       type_ ? type_->name : std::string("Component"));
}

void ThrowEmptyRef(const char* typeName) { throw Fault(fmt::format("empty reference used ({})", typeName)); }

}  // namespace engine
