/*
 * Polls the map's hub every frame and shows the target only while the hub exists, is on the wanted
 * screen, is not looking at levels and interaction is not stopped.
 */
#include "menus/characters/screen_opener.h"

#include "menus/map/world_move.h"
#include "ui/menu_input.h"

void ScreenOpener::Describe(engine::Type<ScreenOpener>& t) {
    t.Field("screen", &ScreenOpener::screen).Field("target", &ScreenOpener::target);
}

void ScreenOpener::OnFrame(float) {
    engine::Object* o = target.Get();
    if (!o) return;
    const WorldMove* hub = WorldMove::Existing();
    const bool on = hub && static_cast<int32_t>(hub->currentScreen) == screen && !hub->isLookingLevels &&
                    !MenuInput::StopAllInteraction();
    if (o->ActiveSelf() != on) o->SetActive(on);
}
