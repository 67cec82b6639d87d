#pragma once
// Components: the behaviour on an object, called at the engine's moments.
#include <cstdint>
#include <string>

#include "engine/core/life.h"
#include "engine/scene/routine.h"

namespace engine {

class Object;
class Transform;
class Collider;
struct Collision;
class TypeInfo;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Transform& transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and created.
    bool IsActiveAndEnabled() const { return notified_; }

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    /// Destroys this component alone at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return destroying_; }
    const LifeToken& Life() const { return life_; }
    /// "Root/Child:TypeName", for messages.
    std::string Path() const;
    /// Registered type, or null for a type that no registration file names.
    const TypeInfo* Type() const { return type_; }
    /// Place among all components in every moment: lower first, then by creation.
    int Order() const { return order_; }
    void SetOrder(int order);

    // ---- Moments, called by the engine ----
    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or physics step in which the component is enabled.
    virtual void OnFirstRun() {}
    virtual void OnPhysicsStep(float step) {}
    virtual void OnFrame(float dt) {}
    virtual void OnAfterFrame(float dt) {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& c) {}
    virtual void OnCollisionStay(const Collision& c) {}
    virtual void OnCollisionExit(const Collision& c) {}
    /// The immediate-mode drawing pass, after the scene is drawn.
    virtual void OnImmediateDraw() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;
    friend class SceneLoader;
    friend class TypeRegistry;

    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    int order_ = 0;
    bool orderSet_ = false;
    uint64_t sequence_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool notified_ = false;  // OnEnable called, OnDisable not yet
    bool firstRun_ = false;  // OnFirstRun called
    bool listed_ = false;    // among the active components
    bool inList_ = false;    // physically in the active list
    bool destroying_ = false;
    bool destroyed_ = false;
    LifeToken life_ = std::make_shared<engine::Life>();
};

}  // namespace engine

#include "engine/core/fault.h"

namespace engine {

/// Calls one moment of a component; a fault inside ends only that call and is logged with its path.
template <class F>
void RunMoment(Component& c, const char* moment, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ReportFault(c.Path() + " " + moment, e.what());
    } catch (...) {
        ReportFault(c.Path() + " " + moment, "unknown exception");
    }
}

}  // namespace engine
