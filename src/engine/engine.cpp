/*
 * Reads the clock once a frame, turns the difference into the Time values and the scheduler's
 * copies of them, then runs systems, components and routines in a fixed order. Work handed to Post
 * waits for the next pass through the posted list. Redraw repeats only the drawing, with the frame
 * deltas at zero. Shutdown takes the world down before the systems.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/log.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(Clock& clock) : clock_(clock) {
    g_engine = this;
    startClock_ = lastClock_ = clock_.Now();
    // These values are static and outlive an engine, so each new one starts them again.
    Time::timeScale_ = 1;
    Time::gameTime_ = Time::unscaledTime_ = Time::realtime_ = Time::fixedTime_ = 0;
    Time::frames_ = 0;
}

Engine::~Engine() {
    Shutdown();
    // A newer engine may have taken the pointer over; then it must stay.
    if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::Current() {
    if (!g_engine) throw Fault("the engine is not running");
    return *g_engine;
}

void Engine::Shutdown() {
    // The destructor calls this too, so a second call has to do nothing.
    if (shutDown_) return;
    shutDown_ = true;
    world_.UnloadAll();
    Scheduler::Current().Sweep();
    // Every system hears Shutdown before the first is destroyed, so one may still use another
    // here.
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) it->second->Shutdown();
    while (!systems_.empty()) systems_.pop_back();
}

void Engine::Post(std::function<void()> f, LifeToken owner) { posted_.push_back({std::move(f), std::move(owner)}); }

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    world_.ForEachActive("OnApplicationPause", [&](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SetFocused(bool focused) {
    world_.ForEachActive("OnApplicationFocus", [&](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::Frame(bool draw) {
    // A guard object, so the flag is cleared even if an exception leaves the frame.
    struct InFrame {
        World& world;
        explicit InFrame(World& w) : world(w) { world.inFrame = true; }
        ~InFrame() { world.inFrame = false; }
    } inFrame(world_);
    Scheduler& routines = Scheduler::Current();
    const double now = clock_.Now();
    // A clock that went back counts as 0 and a long stall as kMaxFrame, which also limits the
    // physics steps that fall due below.
    const double real = std::clamp(now - lastClock_, 0.0, Time::kMaxFrame);
    lastClock_ = now;
    Time::unscaledDelta_ = static_cast<float>(real);
    Time::delta_ = static_cast<float>(real * Time::timeScale_);
    Time::unscaledTime_ += real;
    Time::gameTime_ += Time::delta_;
    Time::realtime_ = now - startClock_;
    ++Time::frames_;
    routines.frame = Time::frames_;
    routines.gameTime = Time::gameTime_;
    routines.realTime = Time::unscaledTime_;

    for (auto& [t, s] : systems_) s->PlatformEvents();
    // Taken out first: a callback that posts again fills the new list, for the next frame, and
    // does not disturb this loop.
    auto posted = std::move(posted_);
    posted_.clear();
    for (auto& [f, owner] : posted)
        if (!owner || owner->alive) Guarded("posted callback", f);

    world_.ProcessLoads();
    world_.RunFirstRuns();

    accumulator_ += Time::delta_;
    const double step = Time::kFixedStep;
    // The small tolerance keeps rounding from delaying a step that is due. Time left over waits
    // for the next frame: with a step of 0.02 and 0.05 gathered, two steps run and 0.01 remains,
    // so alpha_ becomes 0.5.
    while (accumulator_ >= step - 1e-9) {
        accumulator_ -= step;
        world_.ForEachActive("OnPhysicsStep", [&](Component& c) { c.OnPhysicsStep(static_cast<float>(step)); });
        for (auto& [t, s] : systems_) s->PhysicsStep(static_cast<float>(step));
        Time::fixedTime_ += step;
        ++routines.physicsSteps;
        routines.RunPhysicsStep();
    }
    Time::alpha_ = static_cast<float>(std::clamp(accumulator_ / step, 0.0, 1.0));

    for (auto& [t, s] : systems_) s->Pointers();
    const float dt = Time::delta_;
    world_.ForEachActive("OnFrame", [&](Component& c) { c.OnFrame(dt); });
    routines.RunTimed();
    for (auto& [t, s] : systems_) s->Animate(dt);
    world_.ForEachActive("OnAfterFrame", [&](Component& c) { c.OnAfterFrame(dt); });
    for (auto& [t, s] : systems_) s->Draw(draw);
    routines.RunEndOfFrame();
    for (auto& [t, s] : systems_) s->EndFrame();
    world_.DestroyPending();
    routines.Sweep();
}

void Engine::Redraw() {
    // The member initialisers save the deltas before the constructor body zeroes them; the
    // destructor puts them back.
    struct InRedraw {
        Engine& engine;
        float delta = Time::delta_, unscaled = Time::unscaledDelta_;
        explicit InRedraw(Engine& e) : engine(e) {
            engine.world_.inFrame = engine.redrawing_ = true;
            // Fades and anything else drawing steps stand still.
            Time::delta_ = Time::unscaledDelta_ = 0;
        }
        ~InRedraw() {
            Time::delta_ = delta;
            Time::unscaledDelta_ = unscaled;
            engine.world_.inFrame = engine.redrawing_ = false;
        }
    } inRedraw(*this);
    for (auto& [t, s] : systems_) s->Draw(true);
    for (auto& [t, s] : systems_) s->EndRedraw();
}

}  // namespace engine
