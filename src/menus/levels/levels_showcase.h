#pragma once
// The level selection's showcase scene: buttons that open the stage window on a level in its normal
// or locked layout, win a level with stars, and bring the store tour back, for looking at them on
// any screen shape before the map holds them.
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/type.h"

class LevelsShowcase : public engine::Component {
public:
    static void Describe(engine::Type<LevelsShowcase>& t);

    /// By the level's number within world 1 (1 is the Knight's first).
    void OpenLevel(int32_t number);
    /// As a tap on a locked icon would open it.
    void OpenLocked(int32_t number);
    /// Level `number` won with three stars, a score and a few deaths; its window opens.
    void WinLevel(int32_t number);
    /// Marks the store tour as due again and reloads the scene, so that it runs.
    void StoreTour();
};
