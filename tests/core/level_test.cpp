#include "content_fixture.h"

using Ledgerwick::PlayerPrefs;

class LevelTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // World 1: the Knight's chapters need 0 and 30 stars; the other characters one chapter each.
        BuildTree({{{0, 30}, {0}, {0}, {0}}});
    }
};

TEST_F(LevelTest, ALevelNeverPlayedReadsLockedAndStoresTheDefault) {
    LevelAsset& l = At(1, 0, 0, 5);
    EXPECT_EQ(l.PrefSufix(), "w1c0c0l5");
    EXPECT_EQ(l.StageComplete(), -1);
    EXPECT_FALSE(l.IsUnlocked());
    EXPECT_EQ(l.Stars(), 0);
    EXPECT_EQ(l.HighScore(), -1);
    EXPECT_EQ(l.Deaths(), -1);
    EXPECT_EQ(PlayerPrefs::GetString("w1c0c0l5").value_or("absent"), "-1,-1,-1,-1,-1,-1");

    LevelAsset far;
    far.world = 2;
    far.character = 1;
    far.SetId(16);
    EXPECT_EQ(far.PrefSufix(), "w2c1c0l16");
}

TEST_F(LevelTest, ProgressReachesTheStoreOnlyWhenChanged) {
    LevelAsset& l = At(1, 0, 0, 2);
    Record(l, "1,300,2,40,3,12");
    EXPECT_EQ(l.StageComplete(), 1);

    l.SetHighScore(300);  // the value it already has
    EXPECT_FALSE(l.IsDirty());
    Record(l, "1,999,2,40,3,12");  // written behind its back: a clean save must not overwrite it
    l.SaveDataToPrefs();
    EXPECT_EQ(PlayerPrefs::GetString(l.PrefSufix()).value_or(""), "1,999,2,40,3,12");

    l.LoadDataFromPrefs();
    l.SetDeaths(5);
    l.SetChallenge(7, -1);  // index clamped to 2
    l.SaveDataToPrefs();
    EXPECT_FALSE(l.IsDirty());
    EXPECT_EQ(PlayerPrefs::GetString(l.PrefSufix()).value_or(""), "1,999,5,40,3,-1");
}

TEST_F(LevelTest, StageCompleteIsClampedAndAReloadDiscardsUnsavedChanges) {
    LevelAsset& l = At(1, 0, 0, 3);
    l.LoadDataFromPrefs();
    l.SetStageComplete(5);
    l.SaveDataToPrefs();
    EXPECT_EQ(l.StageComplete(), 1);
    l.SetStageComplete(-9);
    l.SaveDataToPrefs();
    EXPECT_EQ(l.StageComplete(), -1);

    Record(l, "1,0,0,30,-1,-1");
    l.SetChallenge(0, 12);
    EXPECT_EQ(l.Stars(), 1);  // the reload brings back the stored 30
    EXPECT_EQ(l.GetChallenge(0), 30);
    EXPECT_TRUE(l.IsDirty());  // a reload leaves the flag as it was
}

TEST_F(LevelTest, ChallengesAreMetByTheirKind) {
    LevelAsset l;
    l.challenges = {{ChallengeType::TIME, 45}, {ChallengeType::COMBO, 10}, {ChallengeType::BEAT, 0}};
    struct Case {
        int challenge, result;
        bool met;
    };
    const Case cases[] = {
        {0, 45, true}, {0, 46, false}, {0, -1, false}, {0, 0, true},  {1, 10, true},
        {1, 9, false}, {1, 11, true},  {2, 1, true},   {2, 0, false},
    };
    for (const Case& c : cases) {
        l.SetChallenge(c.challenge, c.result);
        EXPECT_EQ(l.ChallengeComplete(c.challenge), c.met) << c.challenge << " with " << c.result;
    }
    l.challenges[0] = {ChallengeType::STOP, 3};
    l.SetChallenge(0, 3);
    EXPECT_TRUE(l.ChallengeComplete(0));
    l.SetChallenge(0, 4);
    EXPECT_FALSE(l.ChallengeComplete(0));
    l.challenges[0] = {static_cast<ChallengeType>(9), 3};
    l.SetChallenge(0, 1);
    EXPECT_FALSE(l.ChallengeComplete(0));
}

TEST_F(LevelTest, ARecordThatCannotBeReadCountsAsNeverPlayed) {
    LevelAsset& l = At(1, 0, 0, 4);
    for (const char* text : {"1,2,3", "1,2,3,4,5,6,7", "1,x,3,4,5,6", "", "1,2,3,4,5,", " 1,2,3,4,5,6"}) {
        Record(l, "1,100,0,1,1,1");
        l.LoadDataFromPrefs();
        Record(l, text);
        log.clear();
        EXPECT_EQ(l.StageComplete(), -1) << text;
        EXPECT_EQ(l.HighScore(), -1) << text;
        EXPECT_EQ(Logged("w1c0c0l4"), 1) << text;
        EXPECT_EQ(PlayerPrefs::GetString(l.PrefSufix()).value_or(""), text);  // left for the next save to mend
    }
    PlayerPrefs::SetInt(l.PrefSufix(), 1);  // a value of another type
    EXPECT_EQ(l.StageComplete(), -1);
}

TEST_F(LevelTest, TheUnlockRule) {
    // Level 6 opens once level 4 is complete, even with the bonus level 5 between never played.
    At(1, 0, 0, 5).isBonus = true;
    Record(At(1, 0, 0, 4), "1,0,0,1,-1,-1");
    EXPECT_TRUE(At(1, 0, 0, 6).CanBePlayed());
    Record(At(1, 0, 0, 4), "0,0,0,1,-1,-1");
    EXPECT_FALSE(At(1, 0, 0, 6).CanBePlayed());

    // Open but not complete is not enough for the next level, unless that level is open itself.
    Record(At(1, 0, 0, 9), "0,-1,-1,-1,-1,-1");
    EXPECT_FALSE(At(1, 0, 0, 10).CanBePlayed());
    Record(At(1, 0, 0, 10), "0,-1,-1,-1,-1,-1");
    EXPECT_TRUE(At(1, 0, 0, 10).CanBePlayed());

    EXPECT_TRUE(At(1, 0, 0, 1).CanBePlayed());  // carries overrideUnlock
    // The first level of a chapter looks back into the chapter before, and of a list into the list before.
    Record(At(1, 0, 0, 16), "1,0,0,1,-1,-1");
    EXPECT_TRUE(At(1, 0, 1, 1).CanBePlayed());
    EXPECT_FALSE(At(1, 1, 0, 1).CanBePlayed());
    Record(At(1, 0, 1, 16), "1,0,0,1,-1,-1");
    EXPECT_TRUE(At(1, 1, 0, 1).CanBePlayed());
}

TEST_F(LevelTest, ABonusLevelNeedsThreeStarsOnEachOfTheThreeLevelsBefore) {
    LevelAsset& bonus = At(1, 0, 1, 2);
    bonus.isBonus = true;
    // Three stars: beaten, within 45 s, a combo of 10 or more. Levels 1 of this chapter and 16 and 15 of the chapter
    // before: the steps cross chapters.
    Record(At(1, 0, 1, 1), "1,0,0,1,30,12");
    Record(At(1, 0, 0, 16), "1,0,0,1,30,12");
    Record(At(1, 0, 0, 15), "1,0,0,1,1,-1");
    EXPECT_FALSE(bonus.CanBePlayed());
    Record(At(1, 0, 0, 15), "1,0,0,1,1,10");
    EXPECT_TRUE(bonus.CanBePlayed());
    Record(At(1, 0, 0, 14), "-1,-1,-1,-1,-1,-1");  // a fourth level back does not count
    EXPECT_TRUE(bonus.CanBePlayed());
}

TEST_F(LevelTest, TheCurrentChaptersLevels) {
    EXPECT_EQ(LevelDatabase::Instance(), nullptr);
    EXPECT_EQ(Logged("LevelDatabase instance not found!"), 1);
    EXPECT_EQ(LevelDatabase::GetAsset(1), nullptr);

    WorldDatabase::GetLevelAt(1, 0, 1, 3);
    EXPECT_EQ(LevelDatabase::GetAsset(0)->Id(), 1);
    EXPECT_EQ(LevelDatabase::GetAsset(40)->Id(), 16);
    EXPECT_EQ(LevelDatabase::GetAsset(40), &At(1, 0, 1, 16));
    EXPECT_EQ(LevelDatabase::GetAt(16), nullptr);
    EXPECT_EQ(LevelDatabase::GetAssetCount(), 16);
}

TEST_F(LevelTest, UnloadingPutsChangedProgressIntoTheTable) {
    LevelAsset& l = At(1, 2, 0, 7);
    l.StageComplete();
    l.SetStageComplete(1);
    l.SetHighScore(1200);
    EXPECT_EQ(PlayerPrefs::GetString("w1c2c0l7").value_or(""), "-1,-1,-1,-1,-1,-1");
    WorldDatabase::Unload();
    EXPECT_EQ(PlayerPrefs::GetString("w1c2c0l7").value_or(""), "1,1200,-1,-1,-1,-1");
}
