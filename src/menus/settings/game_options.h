#pragma once
// The options panel, on the world map's settings window and in a level's pause panel: music, effects,
// the knight's balloons, inverted controls, the gyroscope, the invincible mode and the quality.
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class GameOptions : public engine::Component {
public:
    /// Every camera with post-processing has it exactly on High quality.
    static void SetPostProcessing();

    static void Describe(engine::Type<GameOptions>& t);
};
