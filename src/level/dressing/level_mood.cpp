/*
 * Chooses the three templates once, in the constructor; the getters only hand them out.
 */
#include "level/dressing/level_mood.h"

LevelMood::LevelMood(LevelMoodType mood, bool isRaining, const GameplayData* data) {
    // The members stay empty templates, which LevelSetup::Dress tests for before it spawns.
    if (!data) return;
    const GameplayData& d = *data;
    const auto take = [this](const engine::Template& light, const engine::Template& clouds,
                             const engine::Template& background) {
        light_ = light;
        clouds_ = clouds;
        background_ = background;
    };
    // Rain changes only the clouds, and only for Morning and Night. Noon, Dusk and Bonus keep the
    // same clouds wet or dry.
    switch (mood) {
        case LevelMoodType::Morning:
            take(d.MorningLight, isRaining ? d.DayRainClouds : d.RegularClouds, d.MorningBackground);
            break;
        case LevelMoodType::Noon:
            take(d.NoonLight, d.RegularClouds, d.NoonBackground);
            break;
        case LevelMoodType::Dusk:
            take(d.DuskLight, d.DuskClouds, d.DuskBackground);
            break;
        case LevelMoodType::Night:
            take(d.NightLight, isRaining ? d.NightRainClouds : d.NightClouds, d.NightBackground);
            break;
        case LevelMoodType::Bonus:
            take(d.BonusLight, d.GoldenClouds, d.BonusBackground);
            break;
    }
}
