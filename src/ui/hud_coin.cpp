#include "ui/hud_coin.h"

#include <fmt/format.h>

#include "core/inventory_script.h"
#include "engine/scene/object.h"

// Runs before the first run: a label set in the scene is shown at once, one found later from then on.
void HudCoin::OnEnable() { slowUpdate = StartRoutine(SlowUpdate(2)); }

void HudCoin::OnFirstRun() {
    if (!self) self = object().Get<engine::widgets::Label>();
}

void HudCoin::OnDisable() { StopRoutine(slowUpdate); }

engine::Routine HudCoin::SlowUpdate(float refresTime) {
    for (;;) {
        // The checkpoint count is the stock's cached one, not read from the save again.
        const int64_t v = counterType == type::checkpoint ? InventoryScript::checkpoint : InventoryScript::Coin();
        if (self) self->SetText(fmt::format("{}", v));
        co_await engine::GameSeconds(refresTime);
    }
}
