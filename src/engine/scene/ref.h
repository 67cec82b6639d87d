#pragma once
// Ref<T>: a reference to an object or component that reads as empty once its target is destroyed.
// It never owns or frees. Using an empty Ref (->, *) is a fault that ends the current callback.
#include <string>
#include <typeinfo>

#include "engine/core/fault.h"
#include "engine/core/life.h"

namespace engine {

[[noreturn]] void ThrowEmptyRef(const char* typeName);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Set(target); }
    Ref(T& target) { Set(&target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) {
        Set(o.Get());
    }

    Ref& operator=(T* target) {
        Set(target);
        return *this;
    }

    /// The target, or null once it is destroyed.
    T* Get() const { return (ptr_ && life_ && life_->alive) ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Use(); }
    T& operator*() const { return Use(); }
    T& Use() const {
        if (T* t = Get()) return *t;
        ThrowEmptyRef(typeid(T).name());
    }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    void Set(T* target) {
        ptr_ = target;
        life_ = target ? target->Life() : nullptr;
    }
    T* ptr_ = nullptr;
    LifeToken life_;
};

}  // namespace engine
