#pragma once
// The knight's voice: one random clip per trigger, with a chance of staying silent and no overlap.
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class KnightLines : public engine::Component {
public:
    enum class SoundTrigger { Stop = 0, Jump = 1, Combo = 2, Win = 3, Die = 4, GO = 5 };

    void PlaySound(SoundTrigger trigger, bool randomPitch);

    static void Describe(engine::Type<KnightLines>& t);
};
