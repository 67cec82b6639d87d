#pragma once
// Process-wide services as scene components: the first instance is kept across scene loads under the
// shared "Singletons" object, and later copies remove themselves.
#include <string>

#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/scene/type.h"

namespace Torvane::Patterns {

class SingletonService {
public:
    /// The transform of the shared parent, made (and kept across loads) at its first use.
    static engine::Transform& Parent();

private:
    static inline engine::Ref<engine::Object> s_service;
};

template <class T>
class Singleton : public engine::Component {
public:
    /// The registered instance: the first active one found in the loaded scenes, or a new one.
    static T& Instance() {
        if (!s_instance) {
            if (T* found = engine::World::Current().FindOfType<T>())
                s_instance = found;
            else
                Instantiate();
        }
        return *s_instance.Get();
    }
    static void Instantiate() {
        const engine::TypeInfo* info = engine::TypeRegistry::Get().Of(typeid(T));
        engine::Object& o = engine::Object::Create(info ? info->name : std::string("Singleton"));
        s_instance = &o.Add<T>();
    }
    static bool HasInstance() { return static_cast<bool>(s_instance); }
    static bool IsDestroyed() { return !s_instance; }

    /// True on a copy that found another instance registered: it is removing itself, and its subclass
    /// starts no service and subscribes to nothing.
    bool RemovingSelf() const { return removing_; }

    /// Subclasses that add creation work override this, call it first, and stop when RemovingSelf().
    void OnCreate() override {
        T* self = static_cast<T*>(this);
        if (!s_instance || s_instance.Get() == self) {
            s_instance = self;
            object().SetParent(&SingletonService::Parent().object());
        } else {
            removing_ = true;
            SetEnabled(false);
            object().Destroy();
        }
    }

private:
    static inline engine::Ref<T> s_instance;
    bool removing_ = false;
};

}  // namespace Torvane::Patterns
