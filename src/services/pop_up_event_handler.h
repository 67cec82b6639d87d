#pragma once
// The questions the game asks on its own: a store rating after finished levels, a skip after many deaths
// in one level. Each rule counts in its own way so that the questions come rarely and at fixed points.
// The older three-button rating panel placed in a scene is RateUs.
#include <cstdint>
#include <functional>
#include <string>

#include "core/singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class LevelAsset;

/// Shows a question of its own once no dialog is open, so that two questions falling on the same win
/// come one after the other instead of the later one swallowing the first. Runs at once when free. A
/// question still waiting when its scene goes is never shown in the next one: `dropped` runs instead,
/// so that its rule can ask again later.
void AskWhenFree(engine::Component& owner, std::function<void()> ask, std::function<void()> dropped = {});

class PopUpEventHandler : public Torvane::Patterns::Singleton<PopUpEventHandler> {
public:
    /// The rating counters, kept in the save store (written by the game's next save).
    struct RateUsInfo {
        std::string lvlCountSaveKey = "RateUsLvlCountSave";
        std::string lvlCountGoalSaveKey = "RateUsLvlCountGoalSave";
        std::string lvl6GoalSaveKey = "RateUsLvl6GoalSave";
        int32_t finishedLvlCount() const;
        void setFinishedLvlCount(int32_t v) const;
        int32_t finishedLvlGoal() const;
        void setFinishedLvlGoal(int32_t v) const;
        int32_t finishedLvl6() const;
        void setFinishedLvl6(int32_t v) const;
    };
    static constexpr int32_t lvlGoalIncrement = 12;

    LevelAsset* lastFinishedLvl = nullptr;
    RateUsInfo rateUsInfo;

    static void Describe(engine::Type<PopUpEventHandler>&) {}

    void OnVictoryEvent(LevelAsset& level);
    void OnDeathEvent();
    /// The skip question's option for a level's death count: 1, 2, or 0 for none.
    static int SkipOption(int32_t deaths);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t victoryId_ = 0, deathId_ = 0;
};

/// The older rating panel, its buttons bound in the scene.
class RateUs : public engine::Component {
public:
    static void Describe(engine::Type<RateUs>& t);
    void Confirm();
    void Reject();
    void RemindLater();
};
