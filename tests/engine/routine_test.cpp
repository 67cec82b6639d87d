// Routines and events under the conditions that would corrupt memory if handled carelessly.
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/core/fault.h"
#include "fixture.h"

using engine::GameSeconds;
using engine::NextFrame;
using engine::Object;
using engine::RealSeconds;
using engine::Routine;

namespace {

// Each routine records a step before and after it waits, so a test can read how far it got. The
// record lives in the component, so it can be read only while the component lives; a test that
// destroys its owner watches a Ref instead.
struct Stepper : engine::Component {
    std::vector<std::string> steps;
    int ticks = 0;

    // Count(2) records tick0 at once, tick1 on the next resume and done on the one after, so n
    // ticks need n resumes to finish.
    Routine Count(int n) {
        for (int i = 0; i < n; ++i) {
            steps.push_back("tick" + std::to_string(i));
            ++ticks;
            co_await NextFrame();
        }
        steps.push_back("done");
    }
    Routine Timed(double seconds, bool real) {
        steps.push_back("start");
        if (real)
            co_await RealSeconds(seconds);
        else
            co_await GameSeconds(seconds);
        steps.push_back("after");
    }
    // The routine is cancelled while its own code is on the stack. It still runs up to the next
    // wait and is not resumed from there.
    Routine StopsItself() {
        steps.push_back("before");
        StopAllRoutines();
        co_await NextFrame();
        steps.push_back("never");
    }
    Routine DestroysOwner() {
        steps.push_back("before");
        object().Destroy();
        co_await NextFrame();
        steps.push_back("never");
    }
    // Hiding the owner stops the routine only at its next wait: the line right after SetActive
    // still runs in the same step.
    Routine HidesOwner() {
        steps.push_back("before");
        object().SetActive(false);
        steps.push_back("same step goes on");
        co_await NextFrame();
        steps.push_back("never");
    }
    Routine Parent() {
        steps.push_back("parent");
        // The child is awaited directly, without a StartRoutine call of its own, and the parent
        // goes on once the child has ended.
        co_await Count(2);
        steps.push_back("parent after child");
    }
};

class Routines : public EngineTest {
protected:
    // Loads a scene only when none is active. Loading again for a second stepper would replace the
    // scene that holds the first.
    Stepper& Make(const char* name = "Stepper") {
        engine::Scene* s = eng.world().ActiveScene();
        if (!s) s = eng.world().LoadSceneNow("basic");
        Object& o = Object::CreateIn(*s, nullptr, name);
        return o.Add<Stepper>();
    }
};

TEST_F(Routines, FirstStepRunsInsideTheStartCallThenOncePerFrame) {
    Stepper& s = Make();
    s.StartRoutine(s.Count(2));
    // Checked before any Run, so this tick can only come from the StartRoutine call itself.
    EXPECT_EQ(s.ticks, 1);
    Run();
    EXPECT_EQ(s.ticks, 2);
    Run();
    EXPECT_EQ(s.steps.back(), "done");
}

TEST_F(Routines, GameSecondsStretchWithTheTimeScaleRealSecondsDoNot) {
    Stepper& game = Make("game");
    Stepper& real = Make("real");
    game.StartRoutine(game.Timed(1.0, false));
    real.StartRoutine(real.Timed(1.0, true));
    engine::Time::SetTimeScale(0);
    Run(45);  // 1.5 s of real time, none of game time
    EXPECT_EQ(real.steps.back(), "after");
    EXPECT_EQ(game.steps.back(), "start");
    engine::Time::SetTimeScale(0.5f);
    Run(50);  // 0.83 game seconds
    EXPECT_EQ(game.steps.back(), "start");
    // At 30 frames a second and half speed, 20 more frames add 0.33 game seconds. The total of
    // about 1.17 passes the wait of 1.
    Run(20);
    EXPECT_EQ(game.steps.back(), "after");
}

TEST_F(Routines, StoppingItselfOrItsOwnerMidStepIsSafe) {
    Stepper& a = Make("a");
    a.StartRoutine(a.StopsItself());
    Stepper& b = Make("b");
    // Destroying the owner leaves the plain reference b dangling once a frame has ended, so later
    // checks go through this Ref, which empties itself.
    engine::Ref<Stepper> bRef = &b;
    b.StartRoutine(b.DestroysOwner());
    Stepper& c = Make("c");
    c.StartRoutine(c.HidesOwner());
    Run(3);
    EXPECT_EQ(a.steps, (std::vector<std::string>{"before"}));
    EXPECT_FALSE(bRef);
    EXPECT_EQ(c.steps, (std::vector<std::string>{"before", "same step goes on"}));
    EXPECT_EQ(engine::FaultCount(), 0);
    // Routines cut off at a wait must leave the scheduler too, not just stay suspended in it.
    EXPECT_EQ(engine::Scheduler::Current().Count(), 0u);
}

TEST_F(Routines, DisablingTheComponentKeepsItsRoutinesHidingStopsThem) {
    Stepper& s = Make();
    s.StartRoutine(s.Count(10));
    s.SetEnabled(false);
    Run();
    // One tick came from the start and one from this frame, although the component is disabled.
    EXPECT_EQ(s.ticks, 2);
    s.object().SetActive(false);
    Run(3);
    EXPECT_EQ(s.ticks, 2);
    // Showing the object again must not revive the routine: eight of its ten ticks were still to
    // come, so a revived one would raise the count.
    s.object().SetActive(true);
    Run(3);
    EXPECT_EQ(s.ticks, 2);  // stopped for good
}

TEST_F(Routines, AwaitingAChildRoutineResumesWhenItEnds) {
    Stepper& s = Make();
    s.StartRoutine(s.Parent());
    // The start gives the parent's first step and tick0, the first frame gives tick1 and the
    // second gives done. The third leaves time for the parent to resume.
    Run(3);
    EXPECT_EQ(s.steps, (std::vector<std::string>{"parent", "tick0", "tick1", "done", "parent after child"}));
}

TEST_F(Routines, UnloadingASceneUnderWaitingRoutinesAndListenersLeavesNothingBehind) {
    Stepper& s = Make();
    s.StartRoutine(s.Count(100));
    s.StartRoutine(s.Timed(5, false));
    engine::Event<int> event;
    int heard = 0;
    // Registering with an owner ties the listener to the life of s, so no Remove call is needed
    // when the scene goes.
    event.Add(&s, std::function<void(int)>([&heard](int v) { heard += v; }));
    event.Raise(1);
    // Bound to the life of s in the same way. If it ran after the scene was replaced, heard would
    // be 101 instead of 1.
    eng.Post([&heard] { heard += 100; }, s.Life());
    // Destroys s along with its scene, so s must not be used below this point; event and heard are
    // locals and outlive it.
    ASSERT_NE(eng.world().LoadSceneNow("basic"), nullptr);  // replaces the scene before the post is due
    Run(2);
    event.Raise(1);  // the listener died with its owner
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(event.ListenerCount(), 0u);
    EXPECT_EQ(engine::Scheduler::Current().Count(), 0u);
    EXPECT_EQ(engine::FaultCount(), 0);
}

TEST_F(Routines, ListenersAddedOrRemovedWhileRaisingAreSafe) {
    engine::Event<> event;
    std::vector<int> calls;
    // Declared ahead of the first listener, which captures it by reference and reads the id only
    // when raised, after it has been assigned.
    engine::Event<>::Id second = 0;
    event.Add([&] {
        calls.push_back(1);
        event.Remove(second);                    // removed before its turn: not called
        event.Add([&] { calls.push_back(3); });  // added now: called from the next raise
    });
    second = event.Add([&] { calls.push_back(2); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    event.Raise();
    // The second raise calls 1 and then the 3 added during the first. The 3 added during this
    // raise waits for another, and removing the same id again has no effect.
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
}

TEST_F(Routines, ObjectsDestroyedOrHiddenInsideAnEventAreSafe) {
    Stepper& a = Make("a");
    Stepper& b = Make("b");
    engine::Ref<Stepper> bRef = &b;
    engine::Event<> event;
    event.Add(&a, std::function<void()>([&] {
        // The listener runs again in the second raise, when b no longer exists, so it must test
        // the Ref before using it.
        if (bRef) bRef->object().Destroy();
        a.object().SetActive(false);
    }));
    event.Add(&b, std::function<void()>([&] { b.ticks++; }));  // still alive until the frame ends
    event.Raise();
    // Destroy has already been called on b's object, yet its listener still gets its turn in the
    // same raise.
    EXPECT_EQ(b.ticks, 1);
    Run();
    EXPECT_FALSE(bRef);
    event.Raise();  // b's listener is gone; a's still runs on a hidden object
    EXPECT_EQ(engine::FaultCount(), 0);
}

TEST_F(Routines, HeldBackLoadsStopAtNinetyPercentAndActivateTogether) {
    auto first = eng.world().LoadSceneAsync("basic", engine::LoadMode::Additive);
    auto second = eng.world().LoadSceneAsync("basic", engine::LoadMode::Additive);
    // Set before any frame runs, so neither load has had a chance to activate.
    first->allowSceneActivation = false;
    second->allowSceneActivation = false;
    Run(5);
    EXPECT_FLOAT_EQ(first->Progress(), 0.9f);
    EXPECT_FALSE(first->IsDone());
    EXPECT_TRUE(Probe::log.empty());  // nothing created while held back
    second->allowSceneActivation = true;
    Run(2);
    // Activation keeps the order of the requests: the second may activate, but the first is still
    // held and blocks it.
    EXPECT_FALSE(second->IsDone());  // waits for the request before it
    first->allowSceneActivation = true;
    Run();
    EXPECT_TRUE(first->IsDone() && second->IsDone());
    EXPECT_EQ(eng.world().LoadedScenes().size(), 3u);  // two, and the one of objects kept across loads
    // Both scenes activate as one: their components are created in one pass, in order (the runners
    // first), before any first run.
    ASSERT_GE(Probe::log.size(), 12u);
    // Each runner logs create and then enable, so entries 0 and 1 belong to one scene's runner and
    // entry 2 to the other's.
    EXPECT_EQ(Probe::log[2], "Runner.create");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Probe::log[i].find("first"), std::string::npos) << i;
}

}  // namespace

namespace {

struct LoadsAtOnce : engine::Component {
    // Starts as a non-null marker that is compared but not dereferenced, so a null afterwards
    // proves that OnFrame ran and that the load returned null.
    engine::Scene* got = reinterpret_cast<engine::Scene*>(1);
    void OnFrame(float) override { got = engine::World::Current().LoadSceneNow("basic"); }
};

TEST_F(EngineTest, ASceneCannotLoadAtOnceInsideAFrame) {
    engine::Scene* s = eng.world().LoadSceneNow("basic");
    ASSERT_NE(s, nullptr);
    auto& c = engine::Object::CreateIn(*s, nullptr, "Loader").Add<LoadsAtOnce>();
    Run();
    EXPECT_EQ(c.got, nullptr);  // refused: the frame still calls the scene's components
    EXPECT_EQ(eng.world().ActiveScene(), s);
}

}  // namespace

namespace {
struct FrameCounter : engine::Component {
    int frames = 0;
    void OnFrame(float) override { ++frames; }
};
}  // namespace

// A picture draws the frame again between two frames: nothing of the game may move on meanwhile.
TEST_F(Routines, ARedrawMovesNoComponentRoutineOrClock) {
    Stepper& s = Make();
    FrameCounter& counter = s.object().Add<FrameCounter>();
    s.StartRoutine(s.Count(5));
    Run();
    // Copies taken after one ordinary frame, while the routine still has ticks left, so any
    // movement during the redraws would show.
    const int ticks = s.ticks, frames = counter.frames;
    const auto frame = engine::Time::FrameCount();
    const float delta = engine::Time::DeltaTime();
    eng.Redraw();
    eng.Redraw();
    EXPECT_EQ(s.ticks, ticks);
    EXPECT_EQ(counter.frames, frames);
    EXPECT_EQ(engine::Time::FrameCount(), frame);
    EXPECT_EQ(engine::Time::DeltaTime(), delta);
    EXPECT_FALSE(eng.Redrawing());
    // The next real frame must add exactly one step to each counter, which shows that the redraws
    // neither consumed nor queued any.
    Run();
    EXPECT_EQ(s.ticks, ticks + 1);
    EXPECT_EQ(counter.frames, frames + 1);
}
