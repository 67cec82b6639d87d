#pragma once
// Multicast events. A listener may belong to an owner (an object or component); it is then dropped when
// the owner is destroyed. Listeners added or removed while the event is raised are safe: a removed one
// is not called again, an added one is called from the next raise.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/life.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Id = uint64_t;

    /// Adds a listener with no owner; it stays until removed.
    Id Add(std::function<void(Args...)> fn) { return AddSlot(nullptr, nullptr, std::move(fn)); }

    /// Adds a listener that dies with `owner` (anything with `Life()` and `Path()`).
    template <class Owner>
    Id Add(Owner* owner, std::function<void(Args...)> fn) {
        return AddSlot(owner, owner->Life(), std::move(fn));
    }
    /// Adds a member function of `owner`.
    template <class Owner, class R>
    Id Add(Owner* owner, R (Owner::*method)(Args...)) {
        return Add(owner, std::function<void(Args...)>([owner, method](Args... a) { (owner->*method)(a...); }));
    }

    void Remove(Id id) {
        for (auto& s : slots_)
            if (s->id == id) s->removed = true;
        Compact();
    }
    /// Removes every listener of `owner`.
    void RemoveAll(const void* owner) {
        for (auto& s : slots_)
            if (s->owner == owner) s->removed = true;
        Compact();
    }
    void Clear() {
        for (auto& s : slots_) s->removed = true;
        Compact();
    }

    void Raise(Args... args) {
        auto snapshot = slots_;
        for (auto& s : snapshot) {
            if (s->removed) continue;
            if (s->life && !s->life->alive) {
                s->removed = true;
                continue;
            }
            Guarded("event listener", [&] { s->fn(args...); });
        }
        Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    size_t ListenerCount() const {
        size_t n = 0;
        for (auto& s : slots_)
            if (!s->removed && (!s->life || s->life->alive)) ++n;
        return n;
    }

private:
    struct Slot {
        Id id;
        const void* owner;
        LifeToken life;
        std::function<void(Args...)> fn;
        bool removed = false;
    };

    Id AddSlot(const void* owner, LifeToken life, std::function<void(Args...)> fn) {
        auto s = std::make_shared<Slot>(Slot{next_++, owner, std::move(life), std::move(fn)});
        slots_.push_back(s);
        return s->id;
    }
    void Compact() {
        std::erase_if(slots_,
                      [](const std::shared_ptr<Slot>& s) { return s->removed || (s->life && !s->life->alive); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    Id next_ = 1;
};

}  // namespace engine
