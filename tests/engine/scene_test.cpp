/*
 * Loads scenes from content files and checks what they become: fields, object references, template
 * parameters, bindings, lifecycle order and segment layout. Much of it relies on Probe, whose
 * fields take values from the scene and whose shared log records lifecycle calls in order. Load
 * and Run are kept apart, because creation happens during the load while first runs and
 * destruction wait for a frame. The parameterised test at the end feeds broken scenes to the
 * loader and checks the position and wording of the error.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/fault.h"
#include "fixture.h"

using engine::Object;

TEST_F(EngineTest, SceneLoadsFieldsReferencesTemplatesAndBindings) {
    engine::Scene* s = eng.world().LoadSceneNow("basic");
    ASSERT_NE(s, nullptr);
    Object* runner = s->Find("Runner");
    ASSERT_NE(runner, nullptr);
    Probe* p = runner->Get<Probe>();
    EXPECT_FLOAT_EQ(p->speed, 4.88f);
    EXPECT_EQ(p->label, "knight");
    EXPECT_EQ(p->mood, Mood::Dusk);
    EXPECT_EQ(runner->Tag(), "Player");
    EXPECT_NEAR(runner->transform().Forward().x, 1.0f, 1e-5);

    Object* tower = s->Find("Tower");
    ASSERT_NE(tower, nullptr);
    Probe* tp = tower->Get<Probe>();
    EXPECT_FLOAT_EQ(tp->speed, 6.0f);                 // ${height * 1.5}
    EXPECT_EQ(tp->label, "pillar tall");              // text interpolation
    EXPECT_EQ(tp->target.Get(), tower->Find("Cap"));  // relative to the template's root
    EXPECT_FLOAT_EQ(tower->transform().LocalScale().y, 4);
    EXPECT_FALSE(tower->Find("Cap")->ActiveSelf());  // override
    EXPECT_EQ(p->target.Get(), tower->Find("Cap"));  // absolute path

    // A later instance that gives no parameters gets the template's defaults, not an earlier instance's.
    EXPECT_FALSE(s->Find("Shut")->ActiveSelf()) << "an override hides the instance's own root";
    Probe* plain = s->Find("Plain")->Get<Probe>();
    // The formula is height x 1.5, so 3 comes from a default height of 2. Tower's height of 4 gave
    // 6, and a leaked parameter would show up here as 6.
    EXPECT_FLOAT_EQ(plain->speed, 3.0f);
    EXPECT_EQ(plain->label, "pillar plain");

    // One Invoke runs all the bindings of the event: it raises the runner's own count, changes the
    // tower's and shows the Cap that an override had hidden.
    p->onPoke.Invoke();
    EXPECT_EQ(p->count, 1);
    EXPECT_EQ(tp->count, 5);
    EXPECT_TRUE(tower->Find("Cap")->ActiveSelf()) << "an object shown by a binding";
}

TEST_F(EngineTest, MomentsRunInOrderAndOnlyOnActiveObjects) {
    eng.world().LoadSceneNow("basic");
    // Every OnCreate precedes every OnFirstRun; the runner's order puts it first; the hidden object is not created.
    std::vector<std::string> expected = {"Runner.create", "Runner.enable", "Tower.create", "Tower.enable",
                                         "Plain.create",  "Plain.enable",  "Cap.create",   "Cap.enable"};
    // Create and enable come as a pair for each object. Only one Cap is listed, since Tower's is
    // switched off by its override.
    EXPECT_EQ(Probe::log, expected);
    Run();
    expected.insert(expected.end(), {"Runner.first", "Tower.first", "Plain.first", "Cap.first"});
    EXPECT_EQ(Probe::log, expected);

    Object* hidden = eng.world().ActiveScene()->Find("Hidden");
    hidden->SetActive(true);
    Run();
    // An object shown late goes through the same three moments, and the objects already running
    // repeat none of theirs.
    expected.insert(expected.end(), {"Hidden.create", "Hidden.enable", "Hidden.first"});
    EXPECT_EQ(Probe::log, expected);
}

TEST_F(EngineTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    eng.world().LoadSceneNow("basic");
    Run();
    Object* tower = eng.world().ActiveScene()->Find("Tower");
    engine::Ref<Object> ref = tower;
    engine::Ref<Probe> probe = tower->Get<Probe>();
    tower->Destroy();
    EXPECT_TRUE(ref);  // until the frame ends
    Run();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe);
    // The fault count is compared with its value just before, so earlier faults in the same
    // process cannot upset the check.
    const int before = engine::FaultCount();
    // Using the emptied reference must raise a fault that RunMoment catches and counts once, so
    // the test carries on instead of crashing.
    engine::RunMoment(*eng.world().ActiveScene()->Find("Runner")->Get<Probe>(), "test", [&] { probe->Count(); });
    EXPECT_EQ(engine::FaultCount(), before + 1);
}

TEST_F(EngineTest, SegmentsAreLaidLeftToRightEachWhereTheOneBeforeEnds) {
    engine::Scene* s = eng.world().LoadSceneNow("track");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Idea(), "Mind the gap, then run on.");
    Object* row = s->Find("Segments");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Children().size(), 3u);
    // The first segment is 12 long, so the gap starts at 12. With a width of 3 the gap is 4 long,
    // which puts the third segment at 16.
    const float x[] = {0, 12, 16};  // the gap's length is its width + 1
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(row->Children()[i]->transform().Position().x, x[i]) << i;
    EXPECT_EQ(row->Children()[1]->Name(), "02 gap");
    EXPECT_FLOAT_EQ(row->Children()[1]->Get<Probe>()->speed, 3);
    EXPECT_FLOAT_EQ(row->Children()[2]->transform().LocalScale().x, 4);  // the template's default
}

// The yaml is the entire scene file, and the message is a fragment expected in the error, some
// with line and column.
struct BrokenCase {
    const char* yaml;
    const char* message;
};

class ContentErrors : public EngineTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(ContentErrors, NameFileLineAndWhatWasExpected) {
    // A content folder of its own, since tests run side by side.
    char dir[] = "/tmp/brackenholt-content-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string root = dir;
    std::filesystem::create_directories(root + "/scenes");
    // Only the templates are linked in, so cases that use pillar or segments/flat resolve them
    // while the scene itself stays private to this test.
    std::filesystem::create_directory_symlink(std::string(BRACKENHOLT_TEST_CONTENT) + "/templates",
                                              root + "/templates");
    engine::Assets::SetRoot(root);
    const std::string path = root + "/scenes/broken.yaml";
    {
        FILE* f = fopen(path.c_str(), "w");
        fputs(GetParam().yaml, f);
        // Closing flushes the text to disk before the loader opens the same path.
        fclose(f);
    }
    // Left empty when Build does not throw, which makes both searches below fail and so reports
    // the missing error.
    std::string error;
    try {
        engine::SceneLoader::Build("broken", "scenes/broken.yaml", 0);
    } catch (const engine::ContentError& e) {
        error = e.what();
    }
    std::filesystem::remove_all(root);
    EXPECT_NE(error.find("scenes/broken.yaml:"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Scene, ContentErrors,
    ::testing::Values(
        BrokenCase{"objects:\n  - name: A\n    components: [Nope]\n", ":3:18: unknown component 'Nope'"},
        BrokenCase{"objects:\n  - name: A\n    components:\n      - {type: Probe, sped: 1}\n",
                   ":4:23: Probe has no field 'sped' (expected one of: enabled, order, speed"},
        BrokenCase{"objects:\n  - components:\n      - {type: Probe, speed: fast}\n",
                   "expected a number, found 'fast'"},
        BrokenCase{"objects:\n  - components:\n      - {type: Probe, target: /Nowhere}\n", "no object at '/Nowhere'"},
        BrokenCase{"objects:\n  - components:\n      - {type: Probe, mood: Midnight}\n",
                   "expected one of: Morning, Noon, Dusk; found 'Midnight'"},
        BrokenCase{"objects:\n  - components:\n      - {type: Probe, onPoke: Probe.Fly}\n",
                   "has no operation 'Probe.Fly'"},
        BrokenCase{"objects:\n  - template: pillar\n    params: {width: 2}\n",
                   "template 'pillar' has no parameter 'width'"},
        BrokenCase{"objects:\n  - template: nothing\n", "no template 'nothing'"},
        BrokenCase{"objects:\n  - name: [unclosed\n", "scenes/broken.yaml:"},
        BrokenCase{"segments:\n  - nolength\n",
                   ":2:5: segment 'nolength': its template (templates/segments/nolength.yaml) states no 'length'"},
        BrokenCase{"segments:\n  - {flat: {}, gap: {}}\n", ":2:5: a segment is its template's name"},
        BrokenCase{"segments:\n  - flat: {lenght: 2}\n", "template 'segments/flat' has no parameter 'lenght'"}));
