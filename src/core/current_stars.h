#pragma once
// The lifetime star total, kept in the save store. A write reports star progress to the games service.
// On the world map the component recounts the total from the level records when it wakes, so that the
// unlock pass that follows reads the truth.
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/type.h"

class CurrentStars : public engine::Component {
public:
    static int32_t Stars();
    /// Changes the store's table only (the file waits for the next Save).
    static void SetStars(int32_t value);
    /// The stars of every complete level of the game, stored as the total; incomplete levels count
    /// nothing, whatever challenge results they hold.
    static void Count();

    static void Describe(engine::Type<CurrentStars>&) {}

protected:
    void OnCreate() override { Count(); }
};
