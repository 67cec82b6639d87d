#pragma once
// The stage window: the world map's panel for one level, in its normal layout (number, badge, needed
// character, high score and deaths, the three challenges with the player's results, stars, the bonus
// tab, the arrows and play) or its locked layout with a message.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/type.h"

class LevelAsset;

class StageInfoScript : public engine::Component {
public:
    /// The window; searched for in the scenes when none is held or it was destroyed.
    static StageInfoScript* Instance();

    bool IsOpen() const { return isOpen; }
    void SetIsOpen(bool v);
    void OpenStageInfo(LevelAsset* _level);
    void OpenStageInfo(LevelAsset* _level, const std::string& _lockedMsg);
    void Close();
    void StopGoLevel();

    static void Describe(engine::Type<StageInfoScript>& t);

private:
    bool isOpen = false;
};
