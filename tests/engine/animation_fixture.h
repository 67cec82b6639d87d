#pragma once
// The engine with the animation folder registered and its system installed, over the test content.
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/register.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/log.h"
#include "fixture.h"

/// Notes the states it is attached to being entered and left.
struct Journal : engine::StateBehaviour {
    std::string label;
    static inline std::vector<std::string> log;
    static void Describe(engine::Type<Journal>& t) { t.Field("label", &Journal::label); }
    void OnStateEnter(engine::Animator& a, const engine::AnimatorStateInfo&, int) override { Note(a, "enter "); }
    void OnStateExit(engine::Animator& a, const engine::AnimatorStateInfo&, int) override { Note(a, "exit "); }
    void Note(engine::Animator& a, const char* what) {
        if (a.object().Name() == "Knight") log.push_back(what + label);
    }
};

/// Destroys its own object when an event tells it to.
struct Doomed : engine::Component {
    static inline int notes = 0;
    static void Describe(engine::Type<Doomed>& t) {
        t.Operation("Vanish", &Doomed::Vanish);
        t.Operation("Note", &Doomed::Note);
    }
    void Vanish() { object().Destroy(); }
    void Note() { ++notes; }
};

class AnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterAnimationTypes();
        engine::RegisterStateBehaviour<Journal>("Journal");
        engine::TypeRegistry::Get().Component<Doomed>("Doomed");
        engine::InstallAnimation(eng);
        eng.world().SetBuild(engine::SceneLoader::List("animation/scenes"));
        Journal::log.clear();
    }
    /// Runs frames of `dt` seconds.
    void Step(int frames, double dt = 0.05) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(dt);
            eng.Frame(false);
        }
    }
};
