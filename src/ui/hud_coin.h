#pragma once
// A label that shows the coins or the checkpoint credits, refreshed every 2 s of game time.
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/label.h"
#include "ui/slow_updater.h"

class HudCoin : public engine::Component, public ISlowUpdater {
public:
    enum class type { coin = 0, checkpoint = 1 };
    engine::Ref<engine::widgets::Label> self;
    type counterType = type::coin;

    static void Describe(engine::Type<HudCoin>& t) {
        t.Field("self", &HudCoin::self);
        t.Field("counterType", &HudCoin::counterType);
    }
    engine::Routine SlowUpdate(float refresTime) override;

protected:
    void OnEnable() override;
    void OnFirstRun() override;
    void OnDisable() override;

private:
    engine::RoutineHandle slowUpdate;
};
