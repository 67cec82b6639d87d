#pragma once
// Removes a finished effect: its object goes 5 s of game time after it first runs.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type.h"

class ParticleDestroyer : public engine::Component {
public:
    static constexpr float kLife = 5;  ///< game seconds

    static void Describe(engine::Type<ParticleDestroyer>&) {}

protected:
    void OnFirstRun() override { StartRoutine(RemoveLater()); }

private:
    engine::Routine RemoveLater() {
        co_await engine::GameSeconds(kLife);
        object().Destroy();
    }
};
