#pragma once
// The victory gallery's stage hand: it stands in a chosen level, runs a chain of pickups into the combo
// counter, calls the king and the balloon, and finishes the level with a made-up run, for looking at
// the pieces on any screen shape.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class VictoryControl;
class ComboCounter;
class KingControl;
class BalloonScript;
class GameChallenges;

class VictoryShowcase : public engine::Component {
public:
    int world = 1, character = 0, chapter = 0, level = 2;
    int pickups = 5;         ///< combo pickups run into the counter
    float finishAt = 5;      ///< game seconds from the start to the finish
    float playTime = 38.4f;  ///< the made-up run
    int stops = 3;
    std::vector<int> combos{7, 4, 2};
    engine::Ref<VictoryControl> victory;
    engine::Ref<ComboCounter> combo;
    engine::Ref<KingControl> king;
    engine::Ref<BalloonScript> balloon;
    engine::Ref<GameChallenges> challenges;
    std::vector<engine::Ref<engine::Object>> pickupObjects;

    static void Describe(engine::Type<VictoryShowcase>& t);

protected:
    void OnCreate() override;
    void OnFirstRun() override;

private:
    engine::Routine Play();
};
