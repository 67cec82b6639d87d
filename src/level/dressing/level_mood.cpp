#include "level/dressing/level_mood.h"

LevelMood::LevelMood(LevelMoodType mood, bool isRaining, const GameplayData* data) {
    if (!data) return;
    const GameplayData& d = *data;
    switch (mood) {
        case LevelMoodType::Morning:
            light_ = d.MorningLight;
            clouds_ = isRaining ? d.DayRainClouds : d.RegularClouds;
            background_ = d.MorningBackground;
            break;
        case LevelMoodType::Noon:
            light_ = d.NoonLight;
            clouds_ = d.RegularClouds;
            background_ = d.NoonBackground;
            break;
        case LevelMoodType::Dusk:
            light_ = d.DuskLight;
            clouds_ = d.DuskClouds;
            background_ = d.DuskBackground;
            break;
        case LevelMoodType::Night:
            light_ = d.NightLight;
            clouds_ = isRaining ? d.NightRainClouds : d.NightClouds;
            background_ = d.NightBackground;
            break;
        case LevelMoodType::Bonus:
            light_ = d.BonusLight;
            clouds_ = d.GoldenClouds;
            background_ = d.BonusBackground;
            break;
    }
}
