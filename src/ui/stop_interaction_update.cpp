#include "ui/stop_interaction_update.h"

#include "engine/scene/scene.h"
#include "ui/menu_input.h"

void StopInteractionUpdate::OnCreate() {
    loaded_ = engine::World::Current().sceneLoaded.Add(
        this, [this](engine::Scene& s, engine::LoadMode) { onMundo = s.Name() == kWorldMap; });
}

void StopInteractionUpdate::OnDestroy() { engine::World::Current().sceneLoaded.Remove(loaded_); }

void StopInteractionUpdate::OnAfterFrame(float) {
    if (onMundo) MenuInput::SetStopAllInteraction(true);
}

void StopInteractionUpdate::OnDisable() {
    if (onMundo) MenuInput::SetStopAllInteraction(false);
}
