#pragma once
// Shifts where a looping trap's clip stands at the level's start, so that traps beside each other need
// not strike together. The rhythm still counts from the level's start.
#include "engine/animation/animation.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type.h"

class TrapPhase : public engine::Component {
public:
    float phase = 0;  ///< fraction of the clip, 0..1

    static void Describe(engine::Type<TrapPhase>& t) { t.Field("phase", &TrapPhase::phase); }

protected:
    // After the clip's own first run (it comes earlier on the object), which starts it.
    void OnFirstRun() override {
        auto* anim = object().Get<engine::Animation>();
        if (!anim || !anim->clip || phase == 0) return;
        anim->SetTime(anim->clip->name, phase * anim->clip->length);
    }
};
