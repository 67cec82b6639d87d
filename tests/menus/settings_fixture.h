#pragma once
// The settings on a map of their own (tests/fixtures/settings/Mundo.yaml) over the game's content,
// with the start-up's scenes around it for the loads that the settings ask for, a manual clock at 30
// frames a second and a data folder of its own.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/player_prefs.h"
#include "core/register.h"
#include "engine/audio/register.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game_content_fixture.h"
#include "level/register.h"
#include "menus/register.h"
#include "menus/settings/settings_tab.h"
#include "menus/startup/load_script.h"
#include "platform/register.h"
#include "platform/storage.h"
#include "services/register.h"
#include "ui/pop_up.h"
#include "ui/pop_up_script.h"
#include "ui/register.h"

class SettingsWindowTest : public GameContentTest {
protected:
    void SetUp() override {
        const auto menus = Fixture("menus");
        MakeContent("settings",
                    {Fixture("settings/Mundo.yaml"), menus / "Splash 1.yaml", menus / "Splash 2.yaml",
                     menus / "Tutorial.yaml", menus / "LevelBase.yaml", GameContent() / "scenes" / "loadScene.yaml"});
        engine::RegisterAudioTypes();  // the gameplay rules name the pause's sounds
        RegisterCoreTypes();
        RegisterServiceTypes();
        ui::RegisterUiTypes();
        menus::RegisterMenuTypes();
        level::RegisterLevelTypes();  // the planks call the window by its path
        platform::InstallPlatform(eng);
        engine::InstallWidgets(eng);
        eng.world().SetBuild({"scenes/Splash 1.yaml", "scenes/Splash 2.yaml", "scenes/loadScene.yaml",
                              "scenes/Mundo.yaml", "scenes/Tutorial.yaml", "scenes/LevelBase.yaml"});
        engine::Random::Seed(3);
        LoadScript::sceneNames.clear();
        logId = engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::RemoveLogListener(logId);
        GameContentTest::TearDown();
    }
    /// The map, after what a test put in the save store.
    void Open() {
        ASSERT_NE(eng.world().LoadSceneNow("Mundo"), nullptr);
        Step();
        tab = eng.world().FindOfType<SettingsTab>();
        ASSERT_NE(tab, nullptr);
    }

    engine::Object& At(const std::string& path) {
        engine::Object* o = tab->object().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    /// An object of the map outside the settings.
    engine::Object& OnMap(const std::string& path) {
        engine::Object* o = eng.world().SceneByName("Mundo")->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    /// The one-line banner's text (its owner is kept apart from the scenes).
    std::string Banner() { return PopUpScript::Instance()->bannerMsg->Text(); }
    bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
    std::string Text(const std::string& path) { return At(path).Get<engine::widgets::Label>()->Text(); }
    /// A plank of the window, as a finger presses it.
    void Press(const std::string& path) {
        auto* b = At(path).Get<engine::widgets::Button>();
        ASSERT_NE(b, nullptr) << path;
        b->Press();
        Step();
    }
    engine::Object& Dialog() { return *Torvane::PopUp::PopUpController::Instance()->object().Find("Window"); }
    std::string DialogText(const char* path) { return Dialog().Find(path)->Get<engine::widgets::Label>()->Text(); }
    /// Presses a dialog button once its pop-in has ended.
    void PressDialog(const char* which) {
        Seconds(1.6);
        Dialog().Find(which)->Get<engine::widgets::Button>()->Press();
        Step();
    }
    /// What the save file holds now.
    std::map<std::string, Ledgerwick::PlayerPrefs::Value> SavedFile() {
        std::map<std::string, Ledgerwick::PlayerPrefs::Value> table;
        auto text = platform::ReadFile(data + "/SaveData");
        if (!text) return table;
        if (auto plain = Ledgerwick::PlayerPrefs::Decrypt(*text)) Ledgerwick::PlayerPrefs::Deserialize(*plain, table);
        return table;
    }
    std::vector<std::string> Requested() {
        std::vector<std::string> out;
        for (auto& s : LoadScript::sceneNames) out.push_back(s.name);
        return out;
    }

    SettingsTab* tab = nullptr;
    std::vector<std::string> errors;
    int logId = 0;
};
