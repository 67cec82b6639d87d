/*
 * A scene-load listener keeps onMundo current, and the enable, frame and disable callbacks test
 * that flag before they touch the shared state of MenuInput and PaginatorControl.
 */
#include "ui/stop_interaction_update.h"

#include "engine/scene/scene.h"
#include "ui/menu_input.h"
#include "ui/paginator_control.h"

void StopInteractionUpdate::OnCreate() {
    loaded_ = engine::World::Current().sceneLoaded.Add(
        this, [this](engine::Scene& s, engine::LoadMode) { onMundo = s.Name() == kWorldMap; });
}

// The listener captures this, so it has to be removed before the component goes away.
void StopInteractionUpdate::OnDestroy() { engine::World::Current().sceneLoaded.Remove(loaded_); }

void StopInteractionUpdate::OnEnable() {
    // Hidden once even when the blocker does not keep it hidden.
    if (onMundo) PaginatorControl::SetIsVisible(false);
}

void StopInteractionUpdate::OnAfterFrame(float) {
    if (!onMundo) return;
    MenuInput::SetStopAllInteraction(true);
    if (hidePaginator) PaginatorControl::SetIsVisible(false);
}

void StopInteractionUpdate::OnDisable() {
    if (!onMundo) return;
    MenuInput::SetStopAllInteraction(false);
    if (hidePaginator) PaginatorControl::SetIsVisible(true);
}
