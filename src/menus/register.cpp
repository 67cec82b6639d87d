#include "menus/register.h"

#include "engine/scene/type.h"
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
}

}  // namespace menus
