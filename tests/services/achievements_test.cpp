// The achievement hooks and the tracker on the game's own worlds and identifiers.
#include <gtest/gtest.h>

#include "core/current_stars.h"
#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/register.h"
#include "core/world_database.h"
#include "engine/audio/register.h"
#include "engine/core/config.h"
#include "game_content_fixture.h"
#include "level/hud/victory_control.h"
#include "level/knight/player_script.h"
#include "platform/register.h"
#include "services/game_center_manager.h"
#include "services/game_center_register_control.h"
#include "services/game_center_tracker.h"
#include "services/register.h"
#include "ui/register.h"

namespace {

using Ledgerwick::PlayerPrefs;

// Tests call the hooks or raise the game's events, then read back what GameCenterManager holds.
// Expected numbers follow the game's own settings and level list, so a change there can shift
// them.
class AchievementsTest : public GameContentTest {
protected:
    // The order matters: the content folder is made before settings.yaml is read from it, and the
    // component types are registered before the scene is loaded.
    void SetUp() override {
        MakeContent("achievements", {Fixture("services/blank.yaml")});
        engine::Config::Load((GameContent() / "settings.yaml").string());
        engine::RegisterAudioTypes();
        RegisterCoreTypes();
        RegisterServiceTypes();
        ui::RegisterUiTypes();
        platform::InstallPlatform(eng);
        eng.world().SetBuild({"scenes/blank.yaml"});
        ASSERT_NE(eng.world().LoadSceneNow("blank"), nullptr);
        Step();
    }
    /// The queued value of an achievement by its setting's name; -1 when nothing is queued.
    double Queued(const std::string& name) {
        // One field carries either a raw total or a share of a goal, depending on the achievement.
        // A queued 0 is a real value, which is why absence is reported as -1.
        const auto* e = GameCenterManager::Instance().Find(GameCenterIds::Achievement(name));
        return e ? e->PercentageOrTotalSteps : -1;
    }
    int64_t Score(const std::string& board) {
        for (const auto& s : GameCenterManager::Instance().scores)
            if (s.Id == GameCenterIds::Leaderboard(board)) return s.value;
        // 0 is also a valid score, so a missing board is recorded as a failure instead of passing
        // for an empty one.
        ADD_FAILURE() << "no score for " << board;
        return 0;
    }
};

TEST_F(AchievementsTest, HooksQueueTheLifetimeTotalsForTheirWholeGroup) {
    PrefKeys::SetTotalDeaths(1);
    GameCenterRegisterControl::RegisterDeathProgress();
    // One death reaches all eleven tiers as the same raw total; the group ends there, so deaths_12
    // stays unqueued.
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(Queued("deaths_" + std::to_string(i)), 1) << i;
    EXPECT_EQ(Queued("deaths_12"), -1);

    // Distances are queued as shares of each goal: 150,000 gives 0.15 for distance_2, a goal of
    // 1,000,000, while distance_1 is already full at 1.
    PrefKeys::SetTotalDistanceRan(150'000);
    GameCenterRegisterControl::RegisterRunProgress();
    EXPECT_EQ(Queued("distance_1"), 1);
    EXPECT_NEAR(Queued("distance_2"), 0.15, 1e-6);
    EXPECT_NEAR(Queued("distance_10"), 150'000.0 / 1'092'100'000, 1e-7);

    // The same total is queued raw for coins_spent_3 and as a share for the goals: 0.5 means
    // 5,000,000 and 0.25 means 10,000,000.
    PrefKeys::SetTotalCoinsSpent(2'500'000);
    GameCenterRegisterControl::RegisterCoinSpentProgress();
    EXPECT_EQ(Queued("coins_spent_3"), 2'500'000);
    EXPECT_NEAR(Queued("coins_goal_1"), 0.5, 1e-6);
    EXPECT_NEAR(Queued("coins_goal_2"), 0.25, 1e-6);

    PrefKeys::SetTotalStarsEarned(0);
    GameCenterRegisterControl::RegisterStarProgress();
    EXPECT_EQ(Queued("all_stars"), 0);
    // Three stars on each level is the maximum, the point where all_stars turns from 0 to 1. The
    // stars_ group gets the raw count.
    PrefKeys::SetTotalStarsEarned(3 * WorldDatabase::GetTotalLevelCount());
    GameCenterRegisterControl::RegisterStarProgress();
    EXPECT_EQ(Queued("all_stars"), 1);
    EXPECT_EQ(Queued("stars_2"), 3 * WorldDatabase::GetTotalLevelCount());
}

TEST_F(AchievementsTest, SpendingCoinsAndEarningStarsReachTheHooks) {
    // Connects coin and star changes to the hooks, so no Register call is made below.
    InstallServiceStockHooks();
    InventoryScript::SetCoin(500);
    InventoryScript::UseCoin(30);
    // The amount spent is queued, not the 470 coins left.
    EXPECT_EQ(Queued("coins_spent_1"), 30);
    CurrentStars::SetStars(4);
    EXPECT_EQ(Queued("stars_1"), 4);
}

TEST_F(AchievementsTest, LeaderboardsSumHighScoresAndQueueTheBonusLevelsRaw) {
    // The second argument selects the character whose board the score is added to: 0, 1 or 2 in
    // the calls below.
    LevelAsset* bonus = WorldDatabase::PeekLevelAt(1, 0, 1, 8);
    ASSERT_NE(bonus, nullptr);
    bonus->SetHighScore(1234);
    WorldDatabase::PeekLevelAt(1, 0, 0, 2)->SetHighScore(100);
    WorldDatabase::PeekLevelAt(1, 2, 0, 4)->SetHighScore(77);
    WorldDatabase::PeekLevelAt(1, 1, 0, 3)->SetHighScore(0);  // below 1 counts nothing

    GameCenterRegisterControl::SubmitLeaderboards();
    EXPECT_EQ(Score("knight_bonus_6"), 1234);
    EXPECT_EQ(Score("knight_bonus_1"), -1);  // never played
    EXPECT_EQ(Score("char2_bonus_1"), 77);
    // 1234 + 100. Unplayed levels hold -1 and are left out of the sums, otherwise this would come
    // out lower; the total is 1334 + 0 + 77 = 1411.
    EXPECT_EQ(Score("char0"), 1334);
    EXPECT_EQ(Score("char1"), 0);
    EXPECT_EQ(Score("char2"), 77);
    EXPECT_EQ(Score("total"), 1411);
    EXPECT_EQ(GameCenterManager::Instance().scores.size(), 29u);
}

TEST_F(AchievementsTest, TheTrackerCountsCharactersUsedWhenOneIsFirstUsed) {
    engine::Object::Create("Tracker").Add<GameCenterTracker>();
    // Lets the new tracker start before an event is raised.
    Step();
    PlayerPrefs::SetInt(PrefKeys::CHAR_USE_JESTER, 1);
    PlayerScript::OnCharacterFirstUse.Raise(Jester);
    EXPECT_EQ(Queued("chars_used_two"), -1);  // one other than the Knight

    PlayerPrefs::SetInt(PrefKeys::CHAR_USE_BLACKKNIGHT, 1);
    PlayerScript::OnCharacterFirstUse.Raise(BlackKnight);
    EXPECT_EQ(Queued("chars_used_two"), 1);
    EXPECT_EQ(Queued("chars_used_three"), -1);

    // Two flags are set but only one event is raised. Both tiers are still queued, so the count
    // comes from the saved flags and not from the number of events.
    PlayerPrefs::SetInt(PrefKeys::CHAR_USE_IRONJESTER, 1);
    PlayerPrefs::SetInt(PrefKeys::CHAR_USE_CHUBBYKNIGHT, 1);
    PlayerScript::OnCharacterFirstUse.Raise(ChubbyKnight);
    EXPECT_EQ(Queued("chars_used_three"), 1);
    EXPECT_EQ(Queued("chars_used_four"), 1);
}

TEST_F(AchievementsTest, AFinishedLevelQueuesStarAchievementsAndScores) {
    engine::Object::Create("Tracker").Add<GameCenterTracker>();
    Step();
    LevelAsset* first = WorldDatabase::PeekLevelAt(1, 0, 0, 1);
    first->SetStageComplete(1);
    // A combo challenge is met by a count, so it gets a high one; the others take 1 as done.
    for (int i = 0; i < 3; ++i)
        first->SetChallenge(i, first->Challenges()[static_cast<size_t>(i)].Type == ChallengeType::COMBO ? 99 : 1);
    first->SetHighScore(900);
    first->SaveDataToPrefs();
    VictoryControl::OnLevelFinished.Raise(*first);
    EXPECT_EQ(Queued("first_level"), 1);
    EXPECT_EQ(Queued("three_star_levels_1"), 1);
    EXPECT_NEAR(Queued("three_star_share"), 1.0 / WorldDatabase::GetTotalLevelCount(), 1e-6);
    EXPECT_EQ(Queued("one_star_char0"), -1);  // the other levels have none
    // SubmitLeaderboards is not called here, so finding this score shows that the finished level
    // submitted it.
    EXPECT_EQ(Score("total"), 900);
}

}  // namespace
