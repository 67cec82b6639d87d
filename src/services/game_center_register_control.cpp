/*
 * Turns lifetime totals and level high scores into values queued at GameCenterManager. A hook
 * queues either the raw total, the same for every member of a numbered group, or a share of a
 * goal, which unlocks a standard achievement only at 1. Identifiers are looked up in the
 * configuration by name, so the counts and numbering used here must agree with the setting names.
 * RegisterSeeCredits alone also starts a report; SubmitLeaderboards only fills the score queue,
 * which ReportLeaderboards must send afterwards.
 */
#include "services/game_center_register_control.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <string>

#include "core/extension_methods.h"
#include "core/level_asset.h"
#include "core/pref_keys.h"
#include "core/world_database.h"
#include "engine/core/config.h"
#include "services/game_center_manager.h"

namespace {

// The goals of the distance achievements, in the order of their identifiers.
constexpr std::array<double, 10> kDistanceGoals = {100'000,     1'000'000,   2'100'000,   4'200'000,     50'000'000,
                                                   100'000'000, 200'000'000, 500'000'000, 1'000'000'000, 1'092'100'000};
// The position decides the name: the first goal belongs to coins_goal_1, the second to
// coins_goal_2. Reordering the list would move goals to other achievements.
constexpr std::array<double, 2> kCoinSpentGoals = {5'000'000, 10'000'000};

void Queue(float value, const std::string& id) { GameCenterManager::Instance().SubmitAchievement(value, id); }

/// The same value for every member of a group: "deaths" gives gs_achievement_deaths_1 and on.
void QueueGroup(const char* group, int count, float value) {
    // Members are numbered from 1 to count inclusive. They all get the raw total, because for
    // incremental achievements the manager itself works out the steps still missing at the
    // service.
    for (int i = 1; i <= count; ++i) Queue(value, GameCenterIds::Achievement(fmt::format("{}_{}", group, i)));
}

/// The whole over the goal, kept within 0..1 (a goal reached gives exactly 1).
float Share(double whole, double goal) {
    // Example: 250,000 of a 1,000,000 goal gives 0.25, which the manager sends as 0 for a standard
    // achievement; 1,200,000 is held at 1 and sent as 100.
    return ExtensionMethods::Perc01(static_cast<float>(goal), static_cast<float>(whole));
}

}  // namespace

std::string GameCenterIds::Achievement(std::string_view name) {
    return engine::Config::Get(fmt::format("gs_achievement_{}", name));
}

std::string GameCenterIds::Leaderboard(std::string_view name) {
    return engine::Config::Get(fmt::format("gs_leaderboard_{}", name));
}

void GameCenterRegisterControl::RegisterDeathProgress() {
    QueueGroup("deaths", 11, static_cast<float>(PrefKeys::TotalDeaths()));
}

void GameCenterRegisterControl::RegisterAirDeathProgress() {
    QueueGroup("air_deaths", 9, static_cast<float>(PrefKeys::TotalAirDeaths()));
}

void GameCenterRegisterControl::RegisterRunProgress() {
    const double ran = PrefKeys::TotalDistanceRan();
    // Names count from 1 while the array counts from 0: the goal of 100,000 is distance_1 and the
    // last, 1,092,100,000, is distance_10.
    for (size_t i = 0; i < kDistanceGoals.size(); ++i)
        Queue(Share(ran, kDistanceGoals[i]), GameCenterIds::Achievement(fmt::format("distance_{}", i + 1)));
}

void GameCenterRegisterControl::RegisterStopProgress() {
    QueueGroup("stops", 8, static_cast<float>(PrefKeys::TotalStops()));
}

void GameCenterRegisterControl::RegisterJumpProgress() {
    QueueGroup("jumps", 9, static_cast<float>(PrefKeys::TotalJumps()));
}

void GameCenterRegisterControl::RegisterComboProgress() {
    QueueGroup("combos", 3, static_cast<float>(PrefKeys::TotalCombos()));
}

// The group gets the plain star count, all_stars a share of the three stars each level can give.
// With 40 levels the goal is 120, so 60 stars queue 0.5.
void GameCenterRegisterControl::RegisterStarProgress() {
    const int32_t stars = PrefKeys::TotalStarsEarned();
    QueueGroup("stars", 3, static_cast<float>(stars));
    Queue(Share(stars, 3.0 * WorldDatabase::GetTotalLevelCount()), GameCenterIds::Achievement("all_stars"));
}

// The same total feeds two kinds of achievement: three that receive the coins as a raw count and
// two that receive a share of a fixed goal.
void GameCenterRegisterControl::RegisterCoinSpentProgress() {
    const int64_t spent = PrefKeys::TotalCoinsSpent();
    QueueGroup("coins_spent", 3, static_cast<float>(spent));
    for (size_t i = 0; i < kCoinSpentGoals.size(); ++i)
        Queue(Share(static_cast<double>(spent), kCoinSpentGoals[i]),
              GameCenterIds::Achievement(fmt::format("coins_goal_{}", i + 1)));
}

void GameCenterRegisterControl::RegisterSeeCredits() {
    Queue(1, GameCenterIds::Achievement("credits"));
    // Reported at once instead of waiting for the next report. If the player is not signed in, the
    // value stays queued.
    GameCenterManager::Instance().ReportAchievements();
}

void GameCenterRegisterControl::SubmitLeaderboards() {
    // Sums over every level; per character key 0 to 3 besides the total.
    int64_t total = 0;
    std::array<int64_t, 4> byCharacter{};
    GameCenterManager& gc = GameCenterManager::Instance();
    WorldDatabase::ForEachLevel([&](LevelAsset& level) {
        // A score below 1 counts as 0, so a negative one cannot lower the sums.
        const int64_t h = level.HighScore() < 1 ? 0 : level.HighScore();
        const int32_t key = level.ParentCharacter();
        total += h;
        // A level with a key outside 0 to 3 has already been added to the total, but must not
        // index the array of four.
        if (key < 0 || key > 3) return;
        byCharacter[static_cast<size_t>(key)] += h;
        const int32_t id = level.Id();
        // Only levels 4, 8, 12 and 16 have a board of their own. The lower bound is needed because
        // 0 and negative multiples of 4 also pass the remainder test.
        if (id % 4 != 0 || id < 4 || id > 16) return;
        const int slot = id / 4;  // 1 to 4
        std::string board;
        if (key == 0) {
            // The Knight's bonus boards run over his first three chapters only.
            if (level.ParentChapter() > 2) return;
            // Four boards per chapter, numbered on from one chapter to the next: chapter 1 with
            // level 8 (slot 2) gives 1 * 4 + 2, knight_bonus_6. Chapters 0 to 2 thus fill 1 to 12.
            board = fmt::format("knight_bonus_{}", level.ParentChapter() * 4 + slot);
        } else {
            // The other characters have one run of four boards, whatever the chapter: key 2 with
            // level 12 gives char2_bonus_3.
            board = fmt::format("char{}_bonus_{}", key, slot);
        }
        gc.SubmitScore(level.HighScore(), GameCenterIds::Leaderboard(board));
    });
    // The sums are complete only after the walk over all levels, so they are queued last.
    gc.SubmitScore(total, GameCenterIds::Leaderboard("total"));
    gc.SubmitScore(byCharacter[0], GameCenterIds::Leaderboard("char0"));
    gc.SubmitScore(byCharacter[2], GameCenterIds::Leaderboard("char2"));
    gc.SubmitScore(byCharacter[3], GameCenterIds::Leaderboard("char3"));
    gc.SubmitScore(byCharacter[1], GameCenterIds::Leaderboard("char1"));
}
