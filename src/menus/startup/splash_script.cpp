/*
 * Plays one splash as a single routine: it picks the next scene, starts loading it held back, runs
 * the cover's fades and then lets the scene activate. The target is worked out from the active
 * scene and lvlIndex, so lvlIndex has to be final before NextSceneName is called.
 */
#include "menus/startup/splash_script.h"

#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "engine/core/log.h"
#include "engine/scene/codec.h"
#include "engine/scene/scene.h"
#include "menus/startup/load_script.h"

void SplashScript::Describe(engine::Type<SplashScript>& t) {
    t.Field("splashTimer", &SplashScript::splashTimer);
    t.Field("_image", &SplashScript::_image);
    t.Field("lvlIndex", &SplashScript::lvlIndex);
    t.Field("noFadeOut", &SplashScript::noFadeOut);
    t.Field("noLevelTransition", &SplashScript::noLevelTransition);
    t.Field("bypassHq", &SplashScript::bypassHq);
}

void SplashScript::OnFirstRun() { StartRoutine(Splash()); }

std::string SplashScript::NextSceneName() const {
    engine::World& world = engine::World::Current();
    engine::Scene* active = world.ActiveScene();
    if (!active) return {};
    // Matched by name, so lvlIndex has no say on this splash.
    if (active->Name().find("Splash 1") != std::string::npos) return "Splash 2";
    return LoadScript::GetSceneNameByBuildIndex(active->BuildIndex() + lvlIndex);
}

engine::Routine SplashScript::FadeOutAndIn() {
    const float half = splashTimer * 0.5f;
    if (_image) {
        // A zero duration makes the cover opaque at once, so the fade out starts from full alpha.
        _image->CrossFadeAlpha(1, 0, false);
        _image->CrossFadeAlpha(0, half, false);
    }
    co_await engine::GameSeconds(half + 0.1);
    // Started but not waited for: the routine ends as the cover begins to return, and a caller
    // that needs it opaque must wait out this half itself.
    if (_image) _image->CrossFadeAlpha(1, half, false);
}

engine::Routine SplashScript::Splash() {
    // Only a player who entered the tutorial has a "stgComplt0" of 0 or more.
    if (bypassHq && Ledgerwick::PlayerPrefs::GetInt(PrefKeys::LVL_TUTORIALCOMPLETE, -1) >= 0) ++lvlIndex;
    if (noLevelTransition) {
        if (noFadeOut) {
            co_await engine::GameSeconds(splashTimer);
            co_await engine::NextFrame{};
        }
        co_await FadeOutAndIn();
        co_return;
    }
    const std::string next = NextSceneName();
    if (engine::World::Current().BuildIndexOf(next) < 0) {
        engine::Error("the splash leads to no scene of the build (position {} ahead)", lvlIndex);
        co_return;
    }
    auto load = engine::World::Current().LoadSceneAsync(next, engine::LoadMode::Single);
    // Held before the routine first yields, so the new scene cannot replace the splash in the
    // middle of a fade.
    load->allowSceneActivation = false;
    if (noFadeOut) {
        co_await engine::GameSeconds(splashTimer);
    } else {
        co_await FadeOutAndIn();
        // Covers the fade back in: with splashTimer 2 the fade takes 1 second and this waits 1.1.
        co_await engine::GameSeconds(splashTimer * 0.5 + 0.1);
    }
    load->allowSceneActivation = true;
}
