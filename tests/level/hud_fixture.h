#pragma once
// Level play on the game's own content: an empty scene to build in, the HUD's templates, a hub with a
// knight, and a manual clock (30 frames a second unless a test steps otherwise).
#include <string>

#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "core/register.h"
#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/physics/register.h"
#include "engine/scene/object.h"
#include "engine/widgets/widget_system.h"
#include "game_content_fixture.h"
#include "level/hub/ingame_manager.h"
#include "level/knight/player_input.h"
#include "level/knight/player_script.h"
#include "level/register.h"
#include "level/run/checkpoints.h"
#include "menus/register.h"
#include "ui/register.h"

class HudTest : public GameContentTest {
protected:
    void SetUp() override {
        MakeContent("hud", {Fixture("hud/empty.yaml")});
        engine::RegisterAudioTypes();
        engine::RegisterAnimationTypes();
        engine::RegisterPhysicsTypes();
        RegisterCoreTypes();
        ui::RegisterUiTypes();
        level::RegisterLevelTypes();
        menus::RegisterMenuTypes();  // the pause screen's options panel
        engine::InstallWidgets(eng);
        eng.world().SetBuild({"scenes/empty.yaml"});
        ASSERT_NE(eng.world().LoadSceneNow("empty"), nullptr);
        InventoryScript::PowerUpsStock = {
            {PowerUp::Fast, 2}, {PowerUp::Teleport, 2}, {PowerUp::Slow, 2}, {PowerUp::Shield, 2}};
        InventoryScript::PowerUpsLevel = {
            {PowerUp::Fast, 0}, {PowerUp::Teleport, 0}, {PowerUp::Slow, 0}, {PowerUp::Shield, 0}};
        Step();
    }

    /// The knight, then the hub with a checkpoint manager; the hub object is named "Level".
    void MakeHub(bool tutorial = false) {
        if (!engine::World::Current().FindWithTag("Respawn")) engine::Object::Create("Spawn").SetTag("Respawn");
        auto& input = engine::Object::Create("Controls").Add<Torvane::Inputs::PlayerInput>();
        engine::Object& k = engine::Object::Create("Knight");
        k.SetTag("Player");
        knight = &k.Add<PlayerScript>();
        engine::Object& l = engine::Object::Create("Level");
        auto& hub = l.Add<IngameManager>();
        hub.isTutorial = tutorial;
        hub.Player = knight;
        hub.PlayerInput = &input;
        knight->playerInput = &input;
        checks = &l.Add<CheckpointManager>();
        hub.CheckPoints = checks;
        this->hub = &hub;
    }
    /// A checkpoint at x, not reached.
    engine::Object& AddCheckpoint(float x) {
        engine::Object& c = engine::Object::Create("Check" + std::to_string(checks->CheckPoints.size()));
        c.SetTag("check");
        c.transform().SetPosition({x, 0, 0});
        checks->CheckPoints.emplace_back(&c, false);
        checks->CheckpointsUsedCount.push_back(0);
        return c;
    }
    /// A template under a canvas of its own.
    engine::Object* SpawnOnCanvas(const char* tmpl) {
        engine::Object* canvas = engine::SceneLoader::Spawn(engine::Template{"level/hud/hud"});
        if (!canvas) return nullptr;
        for (engine::Object* c : std::vector<engine::Object*>(canvas->Children()))
            if (c->Name() != tmpl) c->Destroy();
        return canvas->Find(tmpl);
    }
    void StepAt(int fps, double seconds) {
        const int frames = static_cast<int>(seconds * fps + 0.5);
        for (int i = 0; i < frames; ++i) {
            engine::Input::BeginFrame();
            clock.Advance(1.0 / fps);
            eng.Frame(false);
        }
    }

    PlayerScript* knight = nullptr;
    IngameManager* hub = nullptr;
    CheckpointManager* checks = nullptr;
};
