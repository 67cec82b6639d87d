#pragma once
// The world map as the game ships it (content/scenes/Mundo.yaml) with every system it needs but sound's
// device, on a manual clock at 30 frames a second, with fingers to move and a wait for the camera to
// settle.
#include <glm/geometric.hpp>
#include <string>

#include "core/player_prefs.h"
#include "core/register.h"
#include "engine/animation/register.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/register.h"
#include "engine/render/camera.h"
#include "engine/widgets/widget_system.h"
#include "game_content_fixture.h"
#include "level/register.h"
#include "menus/map/world_move.h"
#include "menus/register.h"
#include "platform/register.h"
#include "services/register.h"
#include "ui/menu_input.h"
#include "ui/register.h"

class MapTest : public GameContentTest {
protected:
    void SetUp() override {
        MakeContent("map", {GameContent() / "scenes" / "Mundo.yaml", Fixture("map/icon_fade.yaml")});
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimationTypes();
        engine::RegisterAudioTypes();
        RegisterCoreTypes();
        RegisterServiceTypes();
        ui::RegisterUiTypes();
        ui::InstallStockHooks();
        menus::RegisterMenuTypes();
        level::RegisterLevelTypes();
        platform::InstallPlatform(eng);
        engine::InstallPhysics(eng);
        engine::InstallAnimation(eng);
        engine::InstallWidgets(eng);
        eng.AddSystem<engine::AudioSystem>().OpenLoopback();
        eng.world().SetBuild({"scenes/Mundo.yaml"});
        logId = engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::RemoveLogListener(logId);
        GameContentTest::TearDown();
    }

    /// Loads the map (the save's keys set beforehand count) and runs its first frame. Unless a test
    /// asks for the first visits, the save has seen both guided tours, so none holds the input.
    WorldMove& Load() {
        if (toursSeen) {
            using Ledgerwick::PlayerPrefs;
            if (!PlayerPrefs::HasKey("TdM1Access")) PlayerPrefs::SetInt("TdM1Access", 2);
            if (!PlayerPrefs::HasKey("TdM2Access")) PlayerPrefs::SetInt("TdM2Access", 3);
        }
        EXPECT_NE(eng.world().LoadSceneNow("Mundo"), nullptr);
        Step();
        WorldMove* hub = WorldMove::Existing();
        EXPECT_NE(hub, nullptr);
        return *hub;
    }
    /// Frames until the camera stands at the shown world's pivot (or the screen's), at most 5 s.
    void Settle(WorldMove& hub) {
        for (int i = 0; i < 150; ++i) {
            Step();
            if (hub.currentScreen == Telas::World && !hub.isLookingLevels && hub.ActualWorld().cameraPivot &&
                glm::distance(hub.camera->transform().Position(),
                              hub.ActualWorld().cameraPivot->transform().Position()) <= 0.05f)
                return;
        }
    }
    engine::Object* Find(const std::string& path) { return eng.world().ActiveScene()->Find(path); }

    /// A finger from one point to another (fractions of the screen from the bottom left) over `frames`.
    void Drag(glm::vec2 from, glm::vec2 to, int frames) {
        engine::Input::FingerDown(1, Pixel(from));
        Step();
        for (int i = 1; i <= frames; ++i) {
            engine::Input::FingerMove(1, Pixel(from + (to - from) * (static_cast<float>(i) / frames)));
            Step();
        }
        engine::Input::FingerUp(1);
        Step(2);
    }
    void Tap(glm::vec2 at) { Drag(at, at, 1); }
    static glm::vec2 Pixel(glm::vec2 f) { return {f.x * 1280, f.y * 720}; }
    /// Where a point of the world shows on the screen, in fractions.
    glm::vec2 OnScreen(glm::vec3 world) {
        auto* cam = engine::render::Camera::Main();
        glm::vec3 p = cam->WorldToScreenPoint(world);
        return {p.x / 1280, p.y / 720};
    }
    bool TextShown(const std::string& text) {
        for (auto& l : engine::widgets::WidgetSystem::Current()->VisibleLabels())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> errors;
    int logId = 0;
    bool toursSeen = true;
};
