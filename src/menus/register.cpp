#include "menus/register.h"

#include "engine/scene/type.h"
#include "menus/characters/change_character.h"
#include "menus/characters/char_selection_visual.h"
#include "menus/characters/character_change.h"
#include "menus/characters/character_script.h"
#include "menus/characters/preview.h"
#include "menus/characters/screen_opener.h"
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
    r.Enum<LojaUpgradeBar::dataType>("LojaUpgradeBar.dataType", {{"slow", 0}, {"fast", 1}, {"shield", 2}});
    r.Enum<LojaCounterTextUpdate::dataType>(
        "LojaCounterTextUpdate.dataType",
        {{"slow", 0}, {"fast", 1}, {"shield", 2}, {"boost", 3}, {"skipLevel", 4}, {"coin", 5}});
    r.Component<LojaCounterTextUpdate>("LojaCounterTextUpdate");
    r.Component<LojaPackPrice>("LojaPackPrice");
    r.Component<LojaPowerRow>("LojaPowerRow");
}

}  // namespace menus
