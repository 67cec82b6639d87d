#include "menus/startup/scene_link.h"

#include "menus/startup/load_script.h"

void SceneLink::Describe(engine::Type<SceneLink>& t) { t.Operation("Load", &SceneLink::Load); }

void SceneLink::Load(std::string scene) { LoadScript::LoadScene(scene); }
