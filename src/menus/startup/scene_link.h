#pragma once
// A button's way to another scene, through the loading scene.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/type.h"

class SceneLink : public engine::Component {
public:
    static void Describe(engine::Type<SceneLink>& t);
    /// Queues the named scene (single) and opens the loading scene.
    void Load(std::string scene);
    /// Plays the level of that scene key ("w1c0c0l1") as the current level.
    void LoadLevel(std::string key);
    void LoadTutorial();
};
