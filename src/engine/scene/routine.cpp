/*
 * Runs coroutines as routines stepped by one global scheduler. Start wraps a coroutine in a
 * RoutineState and steps it at once; a step runs up to the next suspending co_await, whose
 * await_suspend notes in the state what to wait for. The Run functions later pick the states whose
 * wait is over, comparing against frame, physicsSteps, gameTime and realTime, which must be
 * advanced from outside. Stopping only sets a flag, and Sweep frees the coroutine frames
 * afterwards.
 */
#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/scene/object.h"

namespace engine {
namespace {
Scheduler g_scheduler;
}

Scheduler& Scheduler::Current() { return g_scheduler; }

void Routine::promise_type::unhandled_exception() {
    // Rethrown only to learn its type. Reporting it instead of passing it on lets the coroutine
    // reach its final suspend, so Step still clears running and wakes the waiters.
    try {
        throw;
    } catch (const std::exception& e) {
        ReportFault(state && state->owner && state->ownerLife->alive ? state->owner->Path() + " routine" : "routine",
                    e.what());
    } catch (...) {
        ReportFault("routine", "unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

// Frees a routine that was never started; Start takes the frame with Release, and from then on
// Sweep frees it.
Routine::~Routine() {
    if (h_) h_.destroy();
}

Routine::Awaiter Routine::operator co_await() && { return Awaiter{{}, std::move(*this), nullptr}; }

void RoutineHandle::Stop() {
    if (auto s = s_.lock()) Scheduler::Current().Stop(*s);
}

RoutineHandle::Awaiter RoutineHandle::operator co_await() const { return Awaiter{{}, s_.lock()}; }

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!routine) return {};
    auto s = std::make_shared<RoutineState>();
    s->handle = routine.Release();
    s->handle.promise().state = s.get();
    s->owner = &owner;
    s->ownerLife = owner.Life();
    // Listed before the first step, so that a StopAll called from within it finds this routine
    // too.
    all_.push_back(s);
    // A routine started on a hidden or destroyed object does not run, as a hidden object runs none.
    if (!owner.object().ActiveInHierarchy() || owner.IsDestroying()) {
        s->stopped = true;
        return RoutineHandle(s);
    }
    Step(s);
    return RoutineHandle(s);
}

// Only flagged, because the routine may be the one calling, and freeing its frame would pull its
// locals away beneath it.
void Scheduler::Stop(RoutineState& s) { s.stopped = true; }

void Scheduler::StopAll(const Component& owner) {
    for (auto& s : all_)
        if (s->owner == &owner) s->stopped = true;
}

void Scheduler::Step(const std::shared_ptr<RoutineState>& s) {
    if (s->Finished() || s->running || !s->ownerLife->alive) return;
    s->wait = WaitKind::None;
    s->condition = nullptr;
    s->awaited.reset();
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->handle.done()) {
        // A routine that was stopped before its end does not get here; those waiting on it go on
        // through RunTimed, which asks Finished.
        s->done = true;
        // Routines waiting on this one go on at once.
        auto snapshot = all_;
        for (auto& w : snapshot)
            if (w->wait == WaitKind::Routine && w->awaited == s) Step(w);
    }
}

template <class Pred>
void Scheduler::RunWhere(Pred&& eligible) {
    // A copy, since a step may start routines and grow all_; those wait for a later phase. The
    // checks are repeated for each entry because an earlier step may have stopped it.
    auto snapshot = all_;
    for (auto& s : snapshot) {
        if (s->Finished() || s->running || !s->ownerLife->alive) continue;
        if (eligible(*s)) Step(s);
    }
}

void Scheduler::RunTimed() {
    RunWhere([this](RoutineState& s) {
        switch (s.wait) {
            case WaitKind::Frame:
                // Strictly later: a wait begun in frame 10 has mark 10 and resumes in frame 11 at
                // the earliest. The same test below makes even GameSeconds(0) wait a frame.
                return frame > s.mark;
            case WaitKind::GameTime:
                return frame > s.mark && gameTime >= s.until;
            case WaitKind::RealTime:
                return frame > s.mark && realTime >= s.until;
            case WaitKind::Condition: {
                if (frame <= s.mark) return false;
                bool ready = false;
                Guarded(s.owner->Path() + " routine condition", [&] { ready = s.condition(); });
                return ready;
            }
            case WaitKind::Routine:
                return !s.awaited || s.awaited->Finished();
            default:
                return false;
        }
    });
}

void Scheduler::RunPhysicsStep() {
    RunWhere([this](RoutineState& s) { return s.wait == WaitKind::PhysicsStep && physicsSteps > s.mark; });
}

void Scheduler::RunEndOfFrame() {
    inEndOfFrame = true;
    RunWhere([this](RoutineState& s) { return s.wait == WaitKind::EndOfFrame && frame >= s.mark; });
    inEndOfFrame = false;
}

void Scheduler::Sweep() {
    std::vector<std::shared_ptr<RoutineState>> dead;
    std::erase_if(all_, [&](const std::shared_ptr<RoutineState>& s) {
        // A routine in the middle of a step is left for a later sweep, as its frame is in use.
        if (s->running) return false;
        if (s->Finished() || !s->ownerLife->alive) {
            dead.push_back(s);
            return true;
        }
        return false;
    });
    // Freed outside the list: a frame's locals may start or stop routines as they go.
    for (auto& s : dead) {
        s->stopped = true;
        if (s->handle) {
            auto h = s->handle;
            s->handle = {};
            h.destroy();
        }
    }
}

// ---- Waits ----

namespace {
RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& s = StateOf(h);
    s.wait = WaitKind::Frame;
    s.mark = Scheduler::Current().frame;
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    auto& s = StateOf(h);
    auto& sch = Scheduler::Current();
    s.wait = WaitKind::EndOfFrame;
    // A wait begun in frame 7 before the end phase gets mark 7 and resumes at the end of that
    // frame; one begun during the phase gets mark 8.
    s.mark = sch.frame + (sch.inEndOfFrame ? 1 : 0);
}

void NextPhysicsStep::await_suspend(Routine::Handle h) const {
    auto& s = StateOf(h);
    s.wait = WaitKind::PhysicsStep;
    s.mark = Scheduler::Current().physicsSteps;
}

void GameSeconds::await_suspend(Routine::Handle h) const {
    auto& s = StateOf(h);
    auto& sch = Scheduler::Current();
    s.wait = WaitKind::GameTime;
    s.mark = sch.frame;
    s.until = sch.gameTime + seconds;
}

void RealSeconds::await_suspend(Routine::Handle h) const {
    auto& s = StateOf(h);
    auto& sch = Scheduler::Current();
    s.wait = WaitKind::RealTime;
    s.mark = sch.frame;
    s.until = sch.realTime + seconds;
}

bool WaitUntil::await_ready() const { return false; }

void WaitUntil::await_suspend(Routine::Handle h) {
    auto& s = StateOf(h);
    s.wait = WaitKind::Condition;
    s.mark = Scheduler::Current().frame;
    s.condition = std::move(condition);
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle h) const {
    auto& s = StateOf(h);
    s.wait = WaitKind::Routine;
    s.awaited = target;
}

// Starts the child on the same owner, with its first step running inside Start. If the child
// outlasts that step, this routine stays suspended until Step sees the child done or RunTimed sees
// it stopped.
bool Routine::Awaiter::await_suspend(Routine::Handle h) {
    auto& s = StateOf(h);
    RoutineHandle child = Scheduler::Current().Start(*s.owner, std::move(this->child));
    started = child.State();
    if (!started || started->Finished()) return false;  // ended in its first step: go on at once
    s.wait = WaitKind::Routine;
    s.awaited = started;
    return true;
}

}  // namespace engine
