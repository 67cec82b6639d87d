#pragma once
// The finish: the run is scored at once (challenges, stars, combos, coins, the level's record, the
// save), and three seconds later the victory screen counts it up. Also the HUD's challenge board and
// the fireworks around the knight.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class LevelAsset;

class VictoryControl : public engine::Component {
public:
    static inline engine::Event<LevelAsset&> OnLevelFinished;

    engine::Ref<engine::Object> Main;  ///< the victory screen's main panel

    bool wasCompletedBefore() const { return wasCompletedBefore_; }
    void FinishLevel();
    void VictoryScreen();
    void ResetScreen();
    void WinShare();

    static void Describe(engine::Type<VictoryControl>& t);

protected:
    bool wasCompletedBefore_ = false;
};

class GameChallenges : public engine::Component {
public:
    engine::Ref<engine::Object> GameChallengesParent;

    void Refresh();
    void Activate(bool activate, bool viewProgress);

    static void Describe(engine::Type<GameChallenges>& t);
};

class Fireworks : public engine::Component {
public:
    void ActivateFireworks();

    static void Describe(engine::Type<Fireworks>& t);
};
