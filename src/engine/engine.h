#pragma once
// The engine: the world of scenes, the routines, the systems (physics, drawing, widgets, animation,
// sound, input) and the frame that drives them all.
//
// A frame: platform events and service answers -> scene activations -> first runs -> due physics steps
// (components, world, contacts, routines waiting on the step) -> pointers -> OnFrame -> timed routines
// -> animation -> OnAfterFrame -> draw -> end-of-frame routines -> destruction.
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace engine {

/// A part of the engine with its own moments in the frame.
class System {
public:
    virtual ~System() = default;
    virtual void PlatformEvents() {}
    /// After the components' OnPhysicsStep: step the world and report contacts.
    virtual void PhysicsStep(float step) {}
    virtual void Pointers() {}
    virtual void Animate(float dt) {}
    /// `toScreen` false: only what must run without a picture (renders into textures, the
    /// immediate-mode pass).
    virtual void Draw(bool toScreen) {}
    virtual void EndFrame() {}
    /// After the frame is drawn again (a picture taken between frames): what EndFrame does for the
    /// drawing alone. A system whose EndFrame moves the game on does nothing here.
    virtual void EndRedraw() { EndFrame(); }
    virtual void Shutdown() {}
};

class Engine {
public:
    explicit Engine(Clock& clock);
    ~Engine();
    static Engine& Current();

    World& world() { return world_; }
    Clock& clock() { return clock_; }

    template <class T, class... A>
    T& AddSystem(A&&... args) {
        auto s = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *s;
        systems_.push_back({std::type_index(typeid(T)), std::move(s)});
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (auto& [t, s] : systems_)
            if (auto* p = dynamic_cast<T*>(s.get())) return p;
        return nullptr;
    }

    /// Runs one frame. `draw` false leaves the screen alone (playtest draws only for pictures).
    void Frame(bool draw = true);
    /// Draws the last frame again, to the screen, and moves nothing on: no component, routine, step,
    /// input or random draw, so that a picture taken between frames leaves the game as it was.
    void Redraw();
    bool Redrawing() const { return redrawing_; }
    /// Runs `f` on the frame loop at the next platform-events phase; dropped if `owner` dies first.
    void Post(std::function<void()> f, LifeToken owner = nullptr);

    /// The application's pause (minimised, or a platform screen over the game).
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    void SetFocused(bool focused);

    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }
    void SetTargetFrameRate(int fps) { targetFps_ = fps; }
    int TargetFrameRate() const { return targetFps_; }

    /// Destroys every scene, then the systems (in reverse order).
    void Shutdown();

private:
    Clock& clock_;
    World world_;
    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;
    std::vector<std::pair<std::function<void()>, LifeToken>> posted_;
    double lastClock_ = 0, startClock_ = 0, accumulator_ = 0;
    bool paused_ = false, quit_ = false, shutDown_ = false, redrawing_ = false;
    int targetFps_ = 60;
};

}  // namespace engine
