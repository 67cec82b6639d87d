#pragma once
// A level's mood resolved into its light, clouds and background, from the gameplay rules.
#include "core/gameplay_data.h"
#include "core/level_asset.h"
#include "engine/scene/loader.h"

class LevelMood {
public:
    /// An unknown mood, or no rules record, resolves to no templates.
    LevelMood(LevelMoodType mood, bool isRaining, const GameplayData* data = GameplayDataInfo::Instance());

    const engine::Template& Light() const { return light_; }
    const engine::Template& Clouds() const { return clouds_; }
    const engine::Template& Background() const { return background_; }

private:
    engine::Template light_, clouds_, background_;
};
