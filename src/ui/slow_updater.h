#pragma once
// A periodic refresh shared by counters, the banner queue and the daily gift.
#include "engine/scene/routine.h"

class ISlowUpdater {
public:
    virtual ~ISlowUpdater() = default;
    virtual engine::Routine SlowUpdate(float refresTime) = 0;
};
