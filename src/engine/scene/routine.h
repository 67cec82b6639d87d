#pragma once
// Routines: coroutines owned by a component. The first step runs inside the start call; later steps run
// when what they wait for comes. Hiding or destroying the owner's object stops them; disabling only the
// component does not. A routine may stop itself, its owner's routines or its owner while it runs: it is
// marked, never resumed again, and freed later.
//
// Pitfall: a lambda coroutine keeps its captures in the lambda object, not in the routine; write
// routines as member functions, or pass values as parameters.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/life.h"

namespace engine {

class Component;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(h_); }

    /// `co_await SomeRoutine()` inside a routine starts it on the same owner and waits for its end.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    Handle h_;
};

enum class WaitKind { None, Frame, EndOfFrame, PhysicsStep, GameTime, RealTime, Condition, Routine };

struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    LifeToken ownerLife;
    WaitKind wait = WaitKind::None;
    double until = 0;
    uint64_t mark = 0;  // frame or physics step at which the wait began
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> awaited;
    bool running = false, done = false, stopped = false;
    bool Finished() const { return done || stopped; }
};

/// A started routine; empty when it has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : s_(std::move(s)) {}
    bool Running() const {
        auto s = s_.lock();
        return s && !s->Finished();
    }
    explicit operator bool() const { return Running(); }
    void Stop();
    std::shared_ptr<RoutineState> State() const { return s_.lock(); }
    bool operator==(const RoutineHandle& o) const { return s_.lock() == o.s_.lock(); }

    struct Awaiter;
    Awaiter operator co_await() const;

private:
    std::weak_ptr<RoutineState> s_;
};

/// Steps the routines at the moments of the frame. One per engine.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void Stop(RoutineState& s);

    /// Timed phase: frames, game and real seconds, conditions.
    void RunTimed();
    void RunPhysicsStep();
    void RunEndOfFrame();
    /// Frees routines that ended or were stopped.
    void Sweep();
    size_t Count() const { return all_.size(); }

    static Scheduler& Current();

    // Read by the wait objects.
    uint64_t frame = 0, physicsSteps = 0;
    double gameTime = 0, realTime = 0;
    bool inEndOfFrame = false;

private:
    void Step(const std::shared_ptr<RoutineState>& s);
    template <class Pred>
    void RunWhere(Pred&& eligible);
    std::vector<std::shared_ptr<RoutineState>> all_;
};

// ---- What a routine can wait for ----

struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
/// Resumes in the next frame, after `OnFrame`.
struct NextFrame : WaitBase {
    void await_suspend(Routine::Handle h) const;
};
/// Resumes after drawing, at the end of this frame (the next one when already there).
struct EndOfFrame : WaitBase {
    void await_suspend(Routine::Handle h) const;
};
/// Resumes after the next physics step.
struct NextPhysicsStep : WaitBase {
    void await_suspend(Routine::Handle h) const;
};
/// Seconds of game time: they stretch with the time scale and stand still while it is 0.
struct GameSeconds : WaitBase {
    explicit GameSeconds(double s) : seconds(s) {}
    double seconds;
    void await_suspend(Routine::Handle h) const;
};
/// Seconds of real time, which runs on while the game clock is stopped.
struct RealSeconds : WaitBase {
    explicit RealSeconds(double s) : seconds(s) {}
    double seconds;
    void await_suspend(Routine::Handle h) const;
};
/// Resumes in the first frame in which the condition holds.
struct WaitUntil : WaitBase {
    explicit WaitUntil(std::function<bool()> f) : condition(std::move(f)) {}
    std::function<bool()> condition;
    bool await_ready() const;
    void await_suspend(Routine::Handle h);
};

struct RoutineHandle::Awaiter : WaitBase {
    std::shared_ptr<RoutineState> target;
    bool await_ready() const noexcept { return !target || target->Finished(); }
    void await_suspend(Routine::Handle h) const;
};

struct Routine::Awaiter : WaitBase {
    Routine child;
    std::shared_ptr<RoutineState> started;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
};

}  // namespace engine
