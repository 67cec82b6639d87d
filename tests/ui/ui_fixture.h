#pragma once
// The interface kit on the game's own content: its templates, sprites and records, a widgets' system on
// a 1280x720 screen, a manual clock at 30 frames a second, and a data folder of its own for the stock.
#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "engine/assets/assets.h"
#include "engine/core/config.h"
#include "engine/core/fault.h"
#include "engine/core/folders.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/register.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/loader.h"
#include "engine/time/time.h"
#include "engine/widgets/register.h"
#include "engine/widgets/widget_system.h"
#include "game_content_fixture.h"
#include "ui/register.h"

class UiTest : public GameContentTest {
protected:
    void SetUp() override {
        MakeContent("ui", {Fixture("ui/first.yaml"), Fixture("ui/second.yaml"), Fixture("ui/pages.yaml")});
        ui::RegisterUiTypes();
        ui::InstallStockHooks();
        engine::InstallWidgets(eng);
        eng.world().SetBuild({"scenes/first.yaml", "scenes/second.yaml", "scenes/pages.yaml"});
        ASSERT_NE(eng.world().LoadSceneNow("first"), nullptr);
        Step();
    }
    engine::Object* Spawn(const char* tmpl) { return engine::SceneLoader::Spawn(engine::Template{tmpl}); }
};
