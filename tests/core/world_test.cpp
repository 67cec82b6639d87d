/*
 * Tests how levels are found, numbered and stepped through in a tree of worlds, characters,
 * chapters and levels. BuildTree takes the stars each chapter needs, nested by world and
 * character, and a chapter holds 16 levels. The Peek calls only look, whereas GetLevelAt,
 * NextLevel and SetCurrentLevel change the shared current level that later calls start from, so
 * the order within a test matters. Whether a chapter is open depends on the stars earned and the
 * characters owned, which the tests set through PrefKeys and InventoryScript.
 */
#include "content_fixture.h"
#include "core/inventory_script.h"
#include "core/pref_keys.h"

using Ledgerwick::PlayerPrefs;

class WorldTest : public CoreTest {
protected:
    /// Coordinates of a level, for messages and comparisons; "none" for none.
    static std::string Where(const LevelAsset* l) {
        if (!l) return "none";
        return fmt::format("{}/{}/{}/{}", l->ParentWorld(), l->ParentCharacter(), l->ParentChapter(), l->Id());
    }
    // Gives the level a stored result, after which the level that follows it in the chapter counts
    // as playable.
    static void Complete(const LevelAsset& l) { Record(l, "1,0,0,1,30,12"); }
};

TEST_F(WorldTest, PeekLevelAtClampsChaptersAndLevelsButNotCharacters) {
    BuildTree({{{0, 0, 0}, {0}, {0}, {0}}});
    struct Case {
        std::vector<int> args;
        const char* expected;
    };
    // World 1 has 3 + 1 + 1 + 1 = 6 chapters, so 96 levels. With four numbers, chapter 9 is held
    // at 2 and level 40 at 16, but character 7 finds nothing. With three, the chapter runs across
    // characters: 3 is the first of character 1, 5 the last, and 6 is none. With two, the level
    // does: 20 is 16 + 4, so level 4 of the second chapter, while 0 and 999 are held at the first
    // and last level.
    const Case cases[] = {
        {{1, 0, 9, 40}, "1/0/2/16"},
        {{1, 0, -3, 0}, "1/0/0/1"},
        {{5, 3, 0, 7}, "1/3/0/7"},
        {{1, 7, 0, 1}, "none"},
        // By chapter over the whole world, and by level number within it.
        {{1, 3, 2}, "1/1/0/2"},
        {{1, 5, 16}, "1/3/0/16"},
        {{1, 6, 1}, "none"},
        {{1, 20}, "1/0/1/4"},
        {{1, 16}, "1/0/0/16"},
        {{1, 17}, "1/0/1/1"},
        {{1, 0}, "1/0/0/1"},
        {{1, 999}, "1/3/0/16"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the count below belongs to this lookup alone.
        log.clear();
        const auto& a = c.args;
        // The number of arguments picks the overload under test.
        const LevelAsset* l = a.size() == 4   ? WorldDatabase::PeekLevelAt(a[0], a[1], a[2], a[3])
                              : a.size() == 3 ? WorldDatabase::PeekLevelAt(a[0], a[1], a[2])
                                              : WorldDatabase::PeekLevelAt(a[0], a[1]);
        EXPECT_EQ(Where(l), c.expected) << fmt::format("{}", fmt::join(a, ", "));
        EXPECT_EQ(Logged("Returning null LevelAsset"), l ? 0 : 1) << fmt::format("{}", fmt::join(a, ", "));
    }
    EXPECT_EQ(WorldDatabase::CurrentLevel(), nullptr);  // peeking makes nothing current
}

TEST_F(WorldTest, UniversalNumbersCountAcrossChaptersListsAndWorlds) {
    BuildTree({{{0, 0}, {0}, {0}, {0}}, {{0}, {0}}});  // five chapters in world 1
    EXPECT_EQ(WorldDatabase::LevelUniversalId(At(1, 0, 0, 1)), 1);
    EXPECT_EQ(WorldDatabase::LevelUniversalId(At(1, 0, 1, 1)), 17);
    // Two chapters of character 0 and one of character 1 come before it: 3 * 16 + 5 = 53. World 2
    // starts after five chapters, at 81.
    EXPECT_EQ(WorldDatabase::LevelUniversalId(At(1, 2, 0, 5)), 53);
    EXPECT_EQ(WorldDatabase::LevelUniversalId(At(2, 0, 0, 1)), 81);
    EXPECT_EQ(WorldDatabase::LevelUniversalId(At(2, 1, 0, 16)), 112);
    EXPECT_EQ(WorldDatabase::GetTotalLevelCount(), 112);
    EXPECT_EQ(WorldDatabase::GetAssetCount(), 2);
    EXPECT_EQ(WorldDatabase::GetWorldAssets()[0]->GetChaptersPerCharacter(), (std::vector<int32_t>{2, 1, 1, 1}));
    // Characters run from 0 to 3, so 4 has no chapter and gives -1.
    EXPECT_EQ(WorldDatabase::GetWorldAssets()[0]->GetChapterUniversalIndex(4, 0), -1);
    // Counts within one character's list only: 16 + 3 = 19.
    EXPECT_EQ(WorldDatabaseExtensions::CharacterChapterId(At(1, 0, 1, 3)), 19);

    int n = 0;
    // The walk must visit levels in number order with no gap, since each id is compared with a
    // running count from 1.
    WorldDatabase::ForEachLevel([&](LevelAsset& l) { EXPECT_EQ(WorldDatabase::LevelUniversalId(l), ++n); });
    EXPECT_EQ(n, 112);
}

TEST_F(WorldTest, MakingALevelCurrentAndClearingIt) {
    BuildTree({{{0, 0}, {0}, {0}, {0}}});
    // Returns the level and also makes it current, which the checks below rely on.
    LevelAsset* l = WorldDatabase::GetLevelAt(1, 1, 0, 5);
    ASSERT_NE(l, nullptr);
    const auto& data = WorldDatabase::CurrentData();
    EXPECT_EQ(data.WorldId, 1);
    EXPECT_EQ(data.Character, 1);
    EXPECT_EQ(data.ChapterIndex, 0);
    EXPECT_EQ(data.Chapter, &WorldDatabase::Instance()->GetById(1)->characters[1].chapters[0]);
    // Character 0's two chapters come first: 2 * 16 + 5 = 37.
    EXPECT_EQ(WorldDatabase::CurrentLevelUniversalId(), 37);
    // The level database in use follows the current chapter.
    EXPECT_EQ(LevelDatabase::Instance(), data.Chapter->Levels());
    EXPECT_EQ(data.ToString(), "Current World Data \nWorld = 1 \nCharacter = 1 \nChapter = 0");

    // A failed make-current logs once more and changes nothing.
    log.clear();
    EXPECT_EQ(WorldDatabase::GetLevelAt(1, 9, 0, 1), nullptr);
    EXPECT_EQ(Logged("Returning null LevelAsset"), 2);
    EXPECT_EQ(WorldDatabase::CurrentLevel(), l);

    WorldDatabase::SetCurrentLevel(nullptr);
    EXPECT_EQ(Logged("ta null", engine::LogLevel::Info), 1);
    EXPECT_EQ(WorldDatabase::CurrentLevel(), nullptr);
    EXPECT_EQ(WorldDatabase::CurrentLevelUniversalId(), 0);
    EXPECT_EQ(WorldDatabase::CurrentData().Chapter, nullptr);

    WorldDatabase::WorldData d;
    d.SetData(1, 0, 1);
    EXPECT_EQ(d.Chapter, &WorldDatabase::Instance()->GetById(1)->characters[0].chapters[1]);
    EXPECT_EQ(d.CurrentLevelUniversalId, 1);  // the chapter's running index, as the tools expect
}

TEST_F(WorldTest, TheNextLevelForThePlayerPassesOverAClosedChapter) {
    BuildTree({{{0, 30}, {0}, {0}, {0}}});
    WorldDatabase::GetLevelAt(1, 0, 0, 7);
    EXPECT_EQ(Where(WorldDatabase::PeekNextLevel()), "1/0/0/8");  // whatever its state

    // At the last level of a chapter the next one is checked: 0 stars against 30 keeps it closed,
    // so the search goes on to character 1.
    WorldDatabase::GetLevelAt(1, 0, 0, 16);
    EXPECT_EQ(Where(WorldDatabase::PeekNextLevel()), "1/1/0/1");  // chapter 1 needs 30 stars
    // Exactly the needed number is enough.
    PrefKeys::SetTotalStarsEarned(30);
    EXPECT_EQ(Where(WorldDatabase::PeekNextLevel()), "1/0/1/1");

    PrefKeys::SetTotalStarsEarned(0);
    WorldDatabase::Instance()->GetById(1)->characters[1].chapters[0].starsNeeded = 50;
    log.clear();
    // Two closed chapters in a row end the search, even though characters 2 and 3 have chapters
    // that need no stars.
    EXPECT_EQ(WorldDatabase::PeekNextLevel(), nullptr);
    EXPECT_EQ(Logged("Returning null LevelAsset"), 1);

    // A chapter whose first level asks for a character not owned stays closed.
    WorldDatabase::Instance()->GetById(1)->characters[1].chapters[0].starsNeeded = 0;
    At(1, 1, 0, 1).requiredCharacter = ChubbyKnight;
    EXPECT_EQ(WorldDatabase::PeekNextLevel(), nullptr);
    InventoryScript::UnlockChubbyKnight();
    EXPECT_EQ(Where(WorldDatabase::NextLevel()), "1/1/0/1");
    EXPECT_EQ(WorldDatabase::CurrentData().Character, 1);
    // Going back does not check for stars: this chapter needs 30 and the player has 0.
    EXPECT_EQ(Where(WorldDatabase::PreviousLevel()), "1/0/1/16");
}

TEST_F(WorldTest, PeekNextTellsWhyTheNextLevelIsClosed) {
    BuildTree({{{0, 30}, {0}, {0}, {0}}});
    At(1, 0, 1, 1).requiredCharacter = ChubbyKnight;
    // The flags start as true, so a false can only have been written by the call.
    struct Flags {
        bool canBePlayed = true, hasStars = true, hasCharacter = true;
    };
    auto peek = [](const LevelAsset& l, Flags& f) {
        return WorldDatabaseExtensions::PeekNext(l, f.canBePlayed, f.hasStars, f.hasCharacter);
    };

    Flags f;
    // A closed level is still returned; the flags carry the reasons.
    EXPECT_EQ(Where(peek(At(1, 0, 0, 16), f)), "1/0/1/1");
    EXPECT_FALSE(f.canBePlayed);  // level 16 before it is not complete
    EXPECT_FALSE(f.hasStars);
    EXPECT_FALSE(f.hasCharacter);
    Complete(At(1, 0, 0, 16));
    f = {};
    peek(At(1, 0, 0, 16), f);
    EXPECT_TRUE(f.canBePlayed);
    EXPECT_FALSE(f.hasStars);
    bool canUnlock = true;
    WorldDatabaseExtensions::PeekNext(At(1, 0, 0, 16), canUnlock);
    // The single flag needs all the conditions: level 16 is complete now, but the stars are still
    // missing.
    EXPECT_FALSE(canUnlock);

    // Within a chapter only the level's own rule counts.
    f = {};
    peek(At(1, 0, 0, 4), f);
    // Level 5 waits for level 4 to be completed.
    EXPECT_FALSE(f.canBePlayed);
    EXPECT_TRUE(f.hasStars && f.hasCharacter);
    Complete(At(1, 0, 0, 4));
    WorldDatabaseExtensions::PeekNext(At(1, 0, 0, 4), canUnlock);
    EXPECT_TRUE(canUnlock);

    // After the world's last level: nothing, and every flag false.
    f = {};
    log.clear();
    // The flags were reset to true just before, so the call must clear them even though it finds
    // no level.
    EXPECT_EQ(peek(At(1, 3, 0, 16), f), nullptr);
    EXPECT_FALSE(f.canBePlayed || f.hasStars || f.hasCharacter);
    EXPECT_EQ(Logged("Returning null LevelAsset"), 1);
    WorldDatabaseExtensions::PeekNext(At(1, 3, 0, 16), canUnlock);
    EXPECT_FALSE(canUnlock);
}

TEST_F(WorldTest, SteppingInTreeOrderStaysInsideTheWorld) {
    BuildTree({{{0, 0, 0}, {0, 0}, {0}, {0}}, {{0}}});
    struct Case {
        std::vector<int> from;
        const char *next, *previous;
    };
    // Covers the seams: between chapters, between characters and at both ends of a world. From
    // 1/0/2/16 the next is character 1's first level, while 1/3/0/16 has none, although world 2
    // follows.
    const Case cases[] = {
        {{1, 0, 0, 1}, "1/0/0/2", "none"},      {{1, 0, 2, 1}, "1/0/2/2", "1/0/1/16"},
        {{1, 0, 2, 16}, "1/1/0/1", "1/0/2/15"}, {{1, 1, 0, 1}, "1/1/0/2", "1/0/2/16"},
        {{1, 1, 1, 16}, "1/2/0/1", "1/1/1/15"}, {{1, 3, 0, 16}, "none", "1/3/0/15"},
        {{2, 0, 0, 1}, "2/0/0/2", "none"},
    };
    for (const Case& c : cases) {
        const LevelAsset& l = At(c.from[0], c.from[1], c.from[2], c.from[3]);
        EXPECT_EQ(Where(WorldDatabaseExtensions::PeekNext(l)), c.next) << Where(&l);
        EXPECT_EQ(Where(WorldDatabaseExtensions::PeekPrevious(l)), c.previous) << Where(&l);
    }
}

TEST_F(WorldTest, TheNextBonusLevelIsLookedForOnlyUpToTheWorldsEnd) {
    BuildTree({{{0}, {0}, {0}, {0}}, {{0}}});
    At(1, 2, 0, 12).isBonus = true;
    At(2, 0, 0, 4).isBonus = true;
    WorldDatabase::GetLevelAt(1, 0, 0, 3);
    EXPECT_EQ(Where(WorldDatabase::PeekNextBonus()), "1/2/0/12");
    // Standing on the bonus level itself does not find it again, so the search starts after the
    // current level.
    WorldDatabase::GetLevelAt(1, 2, 0, 12);
    EXPECT_EQ(WorldDatabase::PeekNextBonus(), nullptr);  // world 2's bonus lies beyond
}

TEST_F(WorldTest, ChaptersOpenByStarsAndTheirFirstLevelsCharacter) {
    BuildTree({{{0, 30}, {0}, {0}, {0}}});
    // A reference into the live database, so the required character set in the loop is what the
    // chapter's checks see.
    auto& chapter = WorldDatabase::Instance()->GetById(1)->characters[0].chapters[1];
    struct Case {
        int stars, required, chubbyOwned;
        bool hasStars, hasCharacter;
    };
    // The stars are tried just below, at and just above the 30 needed. The Iron Jester is owned
    // from the start, so he passes with nothing stored for the Chubby Knight.
    const Case cases[] = {
        {29, Knight, 0, false, true},       {30, Knight, 0, true, true},       {31, IronJester, 0, true, true},
        {30, ChubbyKnight, 0, true, false}, {30, ChubbyKnight, 2, true, true}, {30, ChubbyKnight, 1, true, true},
    };
    for (const Case& c : cases) {
        PrefKeys::SetTotalStarsEarned(c.stars);
        PlayerPrefs::SetInt("charChubbyKnight", c.chubbyOwned);
        InventoryScript::RefreshProducts();  // ownership is read with the stock; any value above 0 owns him
        chapter.Levels()->GetAtIndex(0)->requiredCharacter = c.required;
        EXPECT_EQ(chapter.HasEnoughStars(), c.hasStars) << c.stars;
        EXPECT_EQ(chapter.HasRequiredCharacter(), c.hasCharacter) << c.required;
        EXPECT_EQ(chapter.CanUnlock(), c.hasStars && c.hasCharacter);
    }
}
