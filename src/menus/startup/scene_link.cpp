/*
 * Turns button presses into scene loads by passing each request to LoadScript; only a level needs
 * a step of its own, its key being looked up in the world database first.
 */
#include "menus/startup/scene_link.h"

#include "core/world_database.h"
#include "engine/core/log.h"
#include "menus/startup/load_script.h"

void SceneLink::Describe(engine::Type<SceneLink>& t) {
    t.Operation("Load", &SceneLink::Load)
        .Operation("LoadLevel", &SceneLink::LoadLevel)
        .Operation("LoadTutorial", &SceneLink::LoadTutorial);
}

void SceneLink::Load(std::string scene) { LoadScript::LoadScene(scene); }

void SceneLink::LoadLevel(std::string key) {
    LevelAsset* level = WorldDatabase::FindLevelByScene(key);
    if (!level) {
        engine::Error("no level '{}' in the world database", key);
        return;
    }
    // Set before the scenes are requested; an unknown key has already returned and leaves the
    // current level unchanged.
    WorldDatabase::SetCurrentLevel(level);
    LoadScript::LoadLevel(*level);
}

void SceneLink::LoadTutorial() { LoadScript::LoadTutorial(); }
