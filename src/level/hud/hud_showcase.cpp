/*
 * Switches the HUD between fixed states by turning its child objects on and off by path and by
 * driving the power-up and death panels directly. Each state starts from Reset and then changes
 * only what differs, so tabs can be pressed in any order; Share gets there through Dead. The first
 * run fills the power-up inventory and ends in Ready.
 */
#include "level/hud/hud_showcase.h"

#include "core/inventory_script.h"
#include "engine/time/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "level/hud/death_panel.h"
#include "level/hud/minimap.h"
#include "level/hud/power_ups.h"
#include "level/share/screen_capture.h"
#include "level/share/share_image.h"

void HudShowcase::Describe(engine::Type<HudShowcase>& t) {
    t.Field("hud", &HudShowcase::hud);
    t.Field("powerUps", &HudShowcase::powerUps);
    t.Field("snapshot", &HudShowcase::snapshot);
    t.Operation("Ready", &HudShowcase::Ready);
    t.Operation("Run", &HudShowcase::Run);
    t.Operation("Dead", &HudShowcase::Dead);
    t.Operation("Paused", &HudShowcase::Paused);
    t.Operation("Countdown", &HudShowcase::Countdown);
    t.Operation("Share", &HudShowcase::Share);
}

void HudShowcase::OnFirstRun() {
    // Both tables are assigned before Ready, so whatever the power-up panel reads from them during
    // that call is already there.
    InventoryScript::PowerUpsStock = {
        {PowerUp::Fast, 3}, {PowerUp::Teleport, 1}, {PowerUp::Slow, 2}, {PowerUp::Shield, 0}};
    InventoryScript::PowerUpsLevel = {
        {PowerUp::Fast, 1}, {PowerUp::Teleport, 0}, {PowerUp::Slow, 3}, {PowerUp::Shield, 0}};
    Ready();
}

// Does nothing when hud is unset or the path finds no object, so a renamed child simply stops
// switching.
void HudShowcase::Show(const char* path, bool on) {
    if (!hud) return;
    if (engine::Object* o = hud->Find(path)) o->SetActive(on);
}

void HudShowcase::Reset() {
    engine::Time::SetTimeScale(1);
    for (const char* p : {"DeathPanel", "PauseScreen/Panel0", "PauseScreen/Panel1", "PauseScreen/ResumeCountdown"})
        Show(p, false);
    for (const char* p : {"ControlHints", "StartRun", "Minimap", "JumpMeter"}) Show(p, true);
    Show("StartRun", true);
    // Run leaves Slow in use, so its effect has to end before another state is set up.
    if (powerUps) powerUps->EndAllEffects();
}

void HudShowcase::Ready() {
    Reset();
    // These two must come after Reset, which turns both objects on.
    Show("Minimap", false);
    Show("JumpMeter", false);
    if (powerUps) {
        powerUps->SetBoardPanel(true);
        // The highest button index used below is 2, hence at least three buttons; with fewer, the
        // board opens with nothing slotted.
        if (powerUps->PowerUpButtons.size() > 2 && powerUps->Slots.size() > 1) {
            powerUps->PowerUpButtons[0]->SetSlot(true, powerUps->Slots[0].Get());
            powerUps->SelectWithClick(powerUps->PowerUpButtons[2].Get());
        }
    }
}

void HudShowcase::Run() {
    Reset();
    Show("ControlHints", false);
    Show("StartRun", false);
    if (!powerUps) return;
    powerUps->SetBoardPanel(false);
    // Button i goes to slot i until the shorter list ends. With five buttons and four slots, 0, 1
    // and 2 are slotted and 3 is left out.
    for (size_t i = 0; i < powerUps->PowerUpButtons.size() && i < powerUps->Slots.size(); ++i)
        if (i != 3) powerUps->PowerUpButtons[i]->SetSlot(true, powerUps->Slots[i].Get());
    powerUps->SetBoardPanel(false);
    powerUps->UsePowerUp(PowerUp::Slow);
}

void HudShowcase::Dead() {
    Reset();
    Show("ControlHints", false);
    Show("StartRun", false);
    if (snapshot) snapshot->TakeSnapshot();
    if (!hud) return;
    // Reset has just turned this object off, so the lookup relies on Find returning inactive
    // objects too.
    if (engine::Object* o = hud->Find("DeathPanel"))
        if (auto* panel = o->Get<DeathPanel>()) {
            panel->SetButtons(true);
            panel->Death();
            panel->SetStartBool(false);
        }
}

void HudShowcase::Paused() {
    Reset();
    Show("StartRun", false);
    Show("PauseScreen/Panel0", true);
    Show("PauseScreen/Panel1", true);
}

void HudShowcase::Countdown() {
    Reset();
    Show("StartRun", false);
    Show("ControlHints", false);
    Show("PauseScreen/ResumeCountdown", true);
}

void HudShowcase::Share() {
    Dead();
    if (engine::Object* o = hud ? hud->Find("DeathPanel") : nullptr)
        if (auto* panel = o->Get<DeathPanel>()) panel->ShareDeath();
}
