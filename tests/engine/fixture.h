/*
 * Gives each test a fresh engine on a clock that moves only when told to. SetUp sets the asset
 * root and registers the types, then installs the scene loader and hands the world its scene list.
 * Tests then step frames, while the component's lifecycle callbacks append "name.event" lines to
 * one static log, which SetUp empties because it outlives a test's engine.
 */
#pragma once
// A small engine with the test content folder, and a component that records what happens to it.
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/binding.h"
#include "engine/scene/loader.h"
#include "engine/scene/type.h"

enum class Mood { Morning, Noon, Dusk };

struct Probe : engine::Component {
    float speed = 0;
    std::string label;
    engine::Ref<engine::Object> target;
    Mood mood = Mood::Morning;
    engine::Binding onPoke;
    int count = 0;
    std::vector<std::string>* journal = nullptr;

    static inline std::vector<std::string> log;

    static void Describe(engine::Type<Probe>& t) {
        t.Field("speed", &Probe::speed);
        t.Field("label", &Probe::label);
        t.Field("target", &Probe::target);
        t.Field("mood", &Probe::mood);
        t.Field("onPoke", &Probe::onPoke);
        t.Operation("Count", &Probe::Count);
        t.Operation("Add", &Probe::Add);
    }
    void Count() { ++count; }
    void Add(int n) { count += n; }
    void Note(const std::string& what) { log.push_back(object().Name() + "." + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstRun() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Assets::SetRoot(BRACKENHOLT_TEST_CONTENT);
        auto& reg = engine::TypeRegistry::Get();
        reg.Component<Probe>("Probe");
        // These numbers must equal the enumerators' implicit values, so a new or reordered mood
        // has to be changed here too.
        reg.Enum<Mood>("Mood", {{"Morning", 0}, {"Noon", 1}, {"Dusk", 2}});
        engine::SceneLoader::Install(eng.world());
        std::vector<std::string> build;
        for (auto& p : engine::SceneLoader::List("scenes")) build.push_back(p);
        eng.world().SetBuild(build);
        Probe::log.clear();
    }
    /// Runs frames of 1/30 s.
    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(1.0 / 30.0);
            eng.Frame(false);
        }
    }
    engine::ManualClock clock;
    // Declared after the clock it is built from, so the clock is constructed first and destroyed
    // last.
    engine::Engine eng{clock};
};
