/*
 * Builds game content from the named scenes and puts an engine over it with the game's types,
 * widgets, animation and sound ready. A test calls Open first, loads scenes through the world and
 * then looks objects up with Find. Log lines above Info gather in one list that the test can
 * check, until TearDown detaches the listener.
 */
#pragma once
// Cameras, dressing and music on the game's own content (templates, records, models, music) beside scenes of the tests'
// own, with every type of the game registered, the sound and animation systems, and frames of 1/30 s.
#include <filesystem>
#include <string>
#include <vector>

#include "core/register.h"
#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/register.h"
#include "engine/widgets/register.h"
#include "game_content_fixture.h"
#include "level/register.h"
#include "menus/register.h"
#include "services/register.h"
#include "ui/register.h"

class SceneryTest : public GameContentTest {
protected:
    /// `scenes`: file names under tests/fixtures/scenery.
    void Open(const std::vector<std::string>& scenes) {
        std::vector<std::filesystem::path> paths;
        std::vector<std::string> build;
        // Both lists grow in step: "a" gives the fixture scenery/a.yaml and the build entry
        // scenes/a.yaml.
        for (const std::string& s : scenes) {
            paths.push_back(Fixture("scenery/" + s + ".yaml"));
            build.push_back("scenes/" + s + ".yaml");
        }
        MakeContent("scenery", paths);
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimationTypes();
        engine::RegisterAudioTypes();
        RegisterCoreTypes();
        RegisterServiceTypes();
        ui::RegisterUiTypes();
        menus::RegisterMenuTypes();
        level::RegisterLevelTypes();
        engine::InstallWidgets(eng);
        engine::InstallAnimation(eng);
        engine::InstallAudio(eng);
        eng.world().SetBuild(build);
        // A fixed seed makes random choices repeat from run to run.
        engine::Random::Seed(7);
        // The listener holds this fixture's pointer, so it must be removed before the fixture
        // goes.
        logId = engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
            if (level != engine::LogLevel::Info) log.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::RemoveLogListener(logId);
        GameContentTest::TearDown();
    }
    // Takes a root's name or a path below it: "Town/Lamp" asks the root Town for Lamp. A miss
    // moves on to the next root; null means none had it.
    engine::Object* Find(const std::string& path) {
        for (engine::Scene* s : eng.world().LoadedScenes())
            for (engine::Object* r : s->Roots()) {
                if (r->Name() == path) return r;
                const auto slash = path.find('/');
                if (slash != std::string::npos && r->Name() == path.substr(0, slash))
                    if (engine::Object* o = r->Find(path.substr(slash + 1))) return o;
            }
        return nullptr;
    }

    std::vector<std::string> log;
    int logId = -1;
};
