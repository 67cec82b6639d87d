// Placeholder bodies until the power-ups, the death panel, the minimap, the graveyard and the snapshot
// land. Removed by the code that builds them.
#include "level/hud/death_panel.h"
#include "level/hud/minimap.h"
#include "level/hud/power_ups.h"
#include "level/share/screen_capture.h"

// Registers no field and no operation for the type; the parameter is unnamed because nothing reads
// it.
void PowerUpManager::Describe(engine::Type<PowerUpManager>&) {}
void PowerUpManager::SetBoardPanel(bool) {}
void PowerUpManager::UsePowerUp(PowerUp) {}
// HudShowcase::Reset calls this for every tab; with this body the call returns at once and changes
// nothing.
void PowerUpManager::EndAllEffects() {}
void PowerUpManager::SetSlotHat(bool) {}
void PowerUpManager::ResetAlreadyUsedAll() {}
void PowerUpManager::ResetAlreadUsed(PowerUp) {}
void PowerUpManager::ResetAllButtonsToPlace() {}
void DeathPanel::Describe(engine::Type<DeathPanel>&) {}
// HudShowcase::Dead calls this after SetButtons, and Share follows with ShareDeath; none of these
// three bodies alters the panel.
void DeathPanel::Death() {}
void DeathPanel::SetButtons(bool) {}
void DeathPanel::DeathReset() {}
void DeathPanel::ShareDeath() {}
void DeathPanel::OnPointerDown(const engine::widgets::PointerEvent&) {}
void MinimapControl::Describe(engine::Type<MinimapControl>&) {}
void MinimapControl::PlaceMinimapTomb() {}
void MinimapControl::ResetMap() {}
void Graveyard::Describe(engine::Type<Graveyard>&) {}
void Graveyard::PlaceTomb(glm::vec3) {}
void Graveyard::ResetGraveyard() {}
void ScreenCapture::Describe(engine::Type<ScreenCapture>&) {}
void ScreenCapture::TakeSnapshotDelayed(float) {}
// Takes no picture, so HudShowcase::Dead goes straight on to the death panel.
void ScreenCapture::TakeSnapshot() {}
void ScreenCapture::CancelDelayedSnapshot() {}
