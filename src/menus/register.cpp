/*
 * Enters the menu classes into the engine's type registry under text names, in one function
 * grouped by the part of the menus they serve. Components, plain records and enums each have their
 * own call, and an enum also brings a list that ties each value's name to its number. The function
 * has to run before anything looks one of these types up by name.
 */
#include "menus/register.h"

#include "engine/scene/type.h"
#include "menus/characters/change_character.h"
#include "menus/characters/char_selection_visual.h"
#include "menus/characters/character_change.h"
#include "menus/characters/character_script.h"
#include "menus/characters/preview.h"
#include "menus/characters/screen_opener.h"
#include "menus/developer/developer_panels.h"
#include "menus/gift/daily_reward.h"
#include "menus/levels/guided_tour.h"
#include "menus/levels/level_board.h"
#include "menus/levels/level_script.h"
#include "menus/levels/levels_showcase.h"
#include "menus/levels/stage_info_script.h"
#include "menus/map/banner_move.h"
#include "menus/map/cadeado_script.h"
#include "menus/map/chapter_arrows.h"
#include "menus/map/chapter_icon_update.h"
#include "menus/map/dissolve.h"
#include "menus/map/icon_script.h"
#include "menus/map/world_move.h"
#include "menus/settings/challenges.h"
#include "menus/settings/credit_screen_gui.h"
#include "menus/settings/game_options.h"
#include "menus/settings/games_screens.h"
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
#include "menus/store/loja_counter_text_update.h"
#include "menus/store/loja_screen.h"
#include "menus/store/loja_upgrade_bar.h"
#include "menus/store/store.h"

namespace menus {

void RegisterMenuTypes() {
    // Bound as a reference, so the entries go into the shared registry and not into a copy.
    auto& r = engine::TypeRegistry::Get();
    r.Component<LoadScript>("LoadScript");
    r.Component<SplashScript>("SplashScript");
    r.Component<HQButtonScript>("HQButtonScript");
    r.Component<GenerateSettings>("GenerateSettings");
    r.Component<KingLoadingSpeakLoading>("KingLoadingSpeakLoading");
    r.Component<ComicStrip>("ComicStrip");
    r.Component<SceneLink>("SceneLink");
    // Character and camera choice, and the coin stores.
    r.Component<CharacterChange>("CharacterChange");
    r.Component<ChangeCharacter>("ChangeCharacter");
    r.Component<CharSelectionVisual>("CharSelectionVisual");
    // Registered after the component it is nested in, while CreditLine further down comes before
    // its own; the list keeps no fixed order between the two.
    r.Record<CharSelectionVisual::CharSelectGroup>("CharSelectGroup");
    r.Component<CharacterScript>("CharacterScript");
    r.Component<ChubbyProgressText>("ChubbyProgressText");
    r.Component<ScreenOpener>("ScreenOpener");
    r.Component<CamPreviewScreen>("CamPreviewScreen");
    r.Component<PreviewRunner>("PreviewRunner");
    r.Component<LojaScreen>("LojaScreen");
    r.Component<LojaSlim>("LojaSlim");
    r.Component<OpenLojaScreen>("OpenLojaScreen");
    r.Component<LojaUpgradeBar>("LojaUpgradeBar");
    // The pairs are written out by hand, so a change to the numbers in the C++ enum has to be
    // repeated here, or a name would stand for another value.
    r.Enum<LojaUpgradeBar::dataType>("LojaUpgradeBar.dataType", {{"slow", 0}, {"fast", 1}, {"shield", 2}});
    // A separate enum from the one above despite the shared inner name, which is why both texts
    // carry the outer class. The first three names have the same numbers in both: "shield" is 2 in
    // either.
    r.Enum<LojaCounterTextUpdate::dataType>(
        "LojaCounterTextUpdate.dataType",
        {{"slow", 0}, {"fast", 1}, {"shield", 2}, {"boost", 3}, {"skipLevel", 4}, {"coin", 5}});
    r.Component<LojaCounterTextUpdate>("LojaCounterTextUpdate");
    r.Component<LojaPackPrice>("LojaPackPrice");
    r.Component<LojaPowerRow>("LojaPowerRow");

    // The world map: hub, decor.
    r.Enum<Telas>("Telas", {{"World", 0}, {"Loja", 1}, {"CharacterSelection", 2}, {"CameraSelection", 3}});
    // A record and not a component, since worlds are held by value in the list of WorldMove and
    // are not attached to an object of their own.
    r.Record<World>("World");
    r.Component<WorldMove>("WorldMove");
    r.Component<IconScript>("IconScript");
    r.Component<BannerMove>("BannerMove");
    r.Component<CadeadoScript>("CadeadoScript");
    r.Component<DissolveOnClick>("DissolveOnClick");
    r.Component<DissolveOnSceneLoad>("DissolveOnSceneLoad");
    r.Component<ChapterIconUpdate>("ChapterIconUpdate");
    r.Component<ChapterArrows>("ChapterArrows");
    // Level selection, the stage window and the guided tours.
    r.Component<LevelScript>("LevelScript");
    r.Component<StarCounter>("StarCounter");
    r.Component<ChapterLock>("ChapterLock");
    r.Component<LevelBoard>("LevelBoard");
    // These three texts carry no outer class, so another type called Row or Chapter would need a
    // different text to be told apart.
    r.Record<Row>("Row");
    r.Record<Chapter>("Chapter");
    r.Record<Mundo>("Mundo");
    r.Component<StageInfoScript>("StageInfoScript");
    // The text is free of the C++ spelling: here it keeps the double colon, while the settings,
    // credits and gift types use a dot. Whatever refers to the type must use exactly the form
    // given.
    r.Record<StageInfoScript::ChallengeGroups>("StageInfoScript::ChallengeGroups");
    r.Record<StageInfoScript::StarChallenges>("StageInfoScript::StarChallenges");
    r.Component<GuidedTour>("GuidedTour");
    r.Component<WaitTillPress>("WaitTillPress");
    r.Component<LevelsShowcase>("LevelsShowcase");
    // Settings: the window, the options panel and its mascot, statistics, credits, challenge slots.
    r.Enum<SettingsTab::SettingsScreen>("SettingsTab.SettingsScreen", {{"Main", 0}, {"Options", 1}, {"Game", 2}});
    r.Record<SettingsTab::CheckButton>("SettingsTab.CheckButton");
    r.Component<SettingsTab>("SettingsTab");
    r.Component<GameOptions>("GameOptions");
    // The lower-case first letter is that of the class itself, and the text repeats it.
    r.Component<littleKnightScript>("littleKnightScript");
    r.Component<StatisticsScreen>("StatisticsScreen");
    r.Record<CreditScreenGUI::CreditLine>("CreditScreenGUI.CreditLine");
    r.Component<CreditScreenGUI>("CreditScreenGUI");
    r.Component<Challenges>("Challenges");

    // The developer panels.
    r.Component<PrefsTest>("PrefsTest");
    r.Component<PreventLogger>("PreventLogger");
    r.Component<TestScript>("TestScript");
    r.Component<VersionScript>("VersionScript");
    r.Component<ChangeQuality>("ChangeQuality");
    r.Component<AdsButtonHandler>("AdsButtonHandler");
    r.Component<InputCounter>("InputCounter");

    // Games service: the achievements and leaderboards screens.
    r.Component<GamesScreens>("GamesScreens");

    // The daily gift.
    r.Record<DailyReward::RewardUnit>("DailyReward.RewardUnit");
    r.Record<DailyReward::Group>("DailyReward.Group");
    r.Component<DailyReward>("DailyReward");
}

}  // namespace menus
