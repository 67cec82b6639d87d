#include "menus/register.h"

#include "engine/scene/type.h"
#include "menus/settings/challenges.h"
#include "menus/settings/credit_screen_gui.h"
#include "menus/settings/game_options.h"
#include "menus/settings/little_knight_script.h"
#include "menus/settings/settings_tab.h"
#include "menus/settings/statistics_screen.h"
#include "menus/startup/comic_strip.h"
#include "menus/startup/generate_settings.h"
#include "menus/startup/hq_button_script.h"
#include "menus/startup/king_loading_speak_loading.h"
#include "menus/startup/load_script.h"
#include "menus/startup/scene_link.h"
#include "menus/startup/splash_script.h"

namespace menus {

void RegisterMenuTypes() {
    auto& r = engine::TypeRegistry::Get();
    r.Component<LoadScript>("LoadScript");
    r.Component<SplashScript>("SplashScript");
    r.Component<HQButtonScript>("HQButtonScript");
    r.Component<GenerateSettings>("GenerateSettings");
    r.Component<KingLoadingSpeakLoading>("KingLoadingSpeakLoading");
    r.Component<ComicStrip>("ComicStrip");
    r.Component<SceneLink>("SceneLink");

    // Settings: the window, the options panel and its mascot, statistics, credits, challenge slots.
    r.Enum<SettingsTab::SettingsScreen>("SettingsTab.SettingsScreen", {{"Main", 0}, {"Options", 1}, {"Game", 2}});
    r.Record<SettingsTab::CheckButton>("SettingsTab.CheckButton");
    r.Component<SettingsTab>("SettingsTab");
    r.Component<GameOptions>("GameOptions");
    r.Component<littleKnightScript>("littleKnightScript");
    r.Component<StatisticsScreen>("StatisticsScreen");
    r.Record<CreditScreenGUI::CreditLine>("CreditScreenGUI.CreditLine");
    r.Component<CreditScreenGUI>("CreditScreenGUI");
    r.Component<Challenges>("Challenges");
}

}  // namespace menus
