#pragma once
// Power-ups: before a run the player moves buttons from the board into slots, by drag or by click;
// during the run a click on a slotted button uses it once. Fast doubles the running speed, Slow halves
// the game clock, Shield absorbs a hit, Teleport puts the knight at the next checkpoint not reached.
#include "core/inventory_script.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class PowerUpManager : public engine::Component {
public:
    engine::Ref<engine::Object> PowerUpsBoard;
    PowerUp ActivePower = PowerUp::None;

    void SetBoardPanel(bool show);
    void UsePowerUp(PowerUp p);
    void EndAllEffects();
    void SetSlotHat(bool show);
    void ResetAlreadyUsedAll();
    void ResetAlreadUsed(PowerUp p);
    void ResetAllButtonsToPlace();

    static void Describe(engine::Type<PowerUpManager>& t);
};
