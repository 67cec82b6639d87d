// The game's own content tree, and what a broken one reports.
#include <set>

#include "content_fixture.h"
#include "core/pref_keys.h"
#include "core/settings.h"
#include "engine/render/texture.h"

using Ledgerwick::PlayerPrefs;

// Tests that call UseGameContent read the game's own tree. The others stay on the root CoreTest
// leaves in place, which is where the broken/ and levels/ files named near the end are looked up.
class ContentTest : public CoreTest {
protected:
    // Called as the first step of a test, ahead of the first database lookup, so that the lookups
    // that follow resolve against this root.
    void UseGameContent() { engine::Assets::SetRoot(RepoContent()); }
};

// Walks the tree in play order: character lists, then chapters, then levels. Star thresholds and
// running level numbers are compared with what came before, so the loops must keep that order.
TEST_F(ContentTest, TheWorldTreeKeepsEveryRule) {
    UseGameContent();
    WorldDatabase* db = WorldDatabase::Instance();
    // Stops the test here because the next lines dereference db. The last log line becomes the
    // failure text, and the empty() guard is needed since back() on an empty log is undefined.
    ASSERT_NE(db, nullptr) << (log.empty() ? "" : log.back().second);
    ASSERT_EQ(db->Count(), 1);
    const WorldAsset& world = *db->GetAtIndex(0);
    EXPECT_EQ(world.Id(), 1);
    // 3 + 1 + 1 + 1 is 6 chapters, and at 16 levels each that gives the 96 expected below.
    EXPECT_EQ(world.GetChaptersPerCharacter(), (std::vector<int32_t>{3, 1, 1, 1}));
    EXPECT_EQ(WorldDatabase::GetTotalLevelCount(), 96);

    // Counts the levels visited so far across the whole world. Neither this nor lastStars is reset
    // between characters, so thresholds must rise strictly from one character's last chapter to
    // the next one's first.
    int universal = 0;
    int lastStars = -1;
    // A set drops duplicates, so its final size of 96 shows that no two levels share a scene.
    std::set<std::string> scenes;
    for (size_t list = 0; list < world.characters.size(); ++list) {
        const auto& pair = world.characters[list];
        EXPECT_EQ(pair.characterId, static_cast<int32_t>(list));
        for (size_t c = 0; c < pair.chapters.size(); ++c) {
            const Utilities::Chapter& chapter = pair.chapters[c];
            // The first Knight chapter is open from the start; each later one asks for more.
            if (list == 0 && c == 0)
                EXPECT_EQ(chapter.StarsNeeded(), 0);
            else
                EXPECT_GT(chapter.StarsNeeded(), lastStars) << chapter.origin;
            // At this point universal counts just the levels before this chapter. For the second
            // Knight chapter that is 16, so it may ask for at most 48 stars; for the first, the
            // bound is 0.
            EXPECT_LE(chapter.StarsNeeded(), universal * 3) << "more stars than the levels before give";
            lastStars = chapter.StarsNeeded();
            // Must stop the test on failure, because the loop below dereferences 16 positions
            // without checking for null.
            ASSERT_EQ(chapter.Levels()->Count(), 16) << chapter.origin;
            for (int32_t i = 0; i < 16; ++i) {
                LevelAsset& l = *chapter.Levels()->GetAtIndex(i);
                const std::string where = l.Origin();
                // Positions start at 0 and level ids at 1, while character and chapter numbers
                // equal their positions.
                EXPECT_EQ(l.Id(), i + 1) << where;
                EXPECT_EQ(l.ParentWorld(), 1) << where;
                EXPECT_EQ(l.ParentCharacter(), static_cast<int32_t>(list)) << where;
                EXPECT_EQ(l.ParentChapter(), static_cast<int32_t>(c)) << where;
                EXPECT_EQ(l.Scene().name(), l.PrefSufix()) << where;
                scenes.insert(l.Scene().name());
                // The increment happens inside the check, so numbering starts at 1 and the first
                // level of the second Knight chapter must be 17. The next line relies on the new
                // value: just level number 1 may carry the override.
                EXPECT_EQ(WorldDatabase::LevelUniversalId(l), ++universal) << where;
                EXPECT_EQ(l.OverrideUnlock(), universal == 1) << where;
                EXPECT_EQ(l.RequiredCharacter(), static_cast<int32_t>(list)) << where;

                // Levels 4, 8, 12 and 16 of a chapter are its bonus levels, and the flag and the
                // mood must agree on that in both directions.
                const bool bonus = l.Id() % 4 == 0;
                EXPECT_EQ(l.IsBonus(), bonus) << where;
                EXPECT_EQ(l.LevelMood() == LevelMoodType::Bonus, bonus) << where;
                // This holds one way: a storm needs a night level, but a night level needs no
                // storm. A bonus level therefore cannot have a storm, as its mood must be Bonus.
                if (l.Storm()) EXPECT_EQ(l.LevelMood(), LevelMoodType::Night) << where;

                // The three slots are read by index next, so a shorter list has to end the test
                // here. Their order is fixed: beat the level, then time, then either stops or
                // combo.
                ASSERT_EQ(l.Challenges().size(), 3u) << where;
                EXPECT_EQ(l.Challenges()[0].Type, ChallengeType::BEAT) << where;
                EXPECT_EQ(l.Challenges()[1].Type, ChallengeType::TIME) << where;
                EXPECT_TRUE(l.Challenges()[2].Type == ChallengeType::STOP ||
                            l.Challenges()[2].Type == ChallengeType::COMBO)
                    << where;
                for (const ChallengeStruct& ch : l.Challenges()) EXPECT_GT(ch.Goal, 0) << where;
            }
        }
    }
    EXPECT_EQ(scenes.size(), 96u);
    // World and level are given by ids that start at 1, character and chapter by numbers that
    // start at 0.
    EXPECT_EQ(WorldDatabase::PeekLevelAt(1, 0, 0, 5)->Scene().name(), "w1c0c0l5");

    // A new player can play the first level and nothing else.
    int playable = 0;
    // The count shows that exactly one level is open, and the check on level 1 after it shows
    // which one.
    WorldDatabase::ForEachLevel([&](LevelAsset& l) { playable += l.CanBePlayed() ? 1 : 0; });
    EXPECT_EQ(playable, 1);
    EXPECT_TRUE(WorldDatabase::PeekLevelAt(1, 0, 0, 1)->CanBePlayed());
}

TEST_F(ContentTest, CharactersCamerasAndRules) {
    UseGameContent();
    // The rules name the options' pictures; the core draws nothing, so each reads as a blank one.
    engine::Assets::SetLoader<engine::render::Sprite>(
        [](const std::string&) { return std::make_shared<engine::render::Sprite>(); });
    ASSERT_NE(CharacterDatabase::Instance(), nullptr);
    ASSERT_EQ(CharacterDatabase::GetAssetCount(), 5);
    // Relies on the character values being consecutive from Knight to ChubbyKnight. A record's
    // position must equal its character value, so reordering the records without the enum fails
    // here.
    for (int c = Knight; c <= ChubbyKnight; ++c) {
        ASSERT_NE(CharacterDatabase::GetAt(c), nullptr);
        EXPECT_EQ(CharacterDatabase::GetAt(c)->Character(), c);
        EXPECT_EQ(CharacterDatabase::GetAsset(c), CharacterDatabase::GetAt(c));
    }
    // Kept as a reference to the database's own record, because CurrentCharacter() is compared
    // with its address further down.
    const CharacterAsset& knight = *CharacterDatabase::GetAsset(Knight);
    // One hit ends the Knight's and the Jester's run; the Black Knight and the Iron Jester survive one.
    EXPECT_EQ(knight.MaximumLifes(), 1);
    EXPECT_FALSE(knight.DoubleJump());
    EXPECT_EQ(CharacterDatabase::GetAsset(BlackKnight)->MaximumLifes(), 2);
    EXPECT_FALSE(CharacterDatabase::GetAsset(BlackKnight)->DoubleJump());
    EXPECT_TRUE(CharacterDatabase::GetAsset(Jester)->DoubleJump());
    EXPECT_TRUE(CharacterDatabase::GetAsset(IronJester)->DoubleJump());
    EXPECT_EQ(CharacterDatabase::GetAsset(Jester)->MaximumLifes(), 1);
    EXPECT_EQ(CharacterDatabase::GetAsset(IronJester)->MaximumLifes(), 2);

    // The selection follows the saved value, and writing it leaves the file alone.
    EXPECT_EQ(CharacterDatabase::CurrentCharacter(), &knight);
    // The preference is written directly, without the setter, to show that the current character
    // is looked up from the stored number: 3 gives the Iron Jester.
    PlayerPrefs::SetInt("Character", 3);
    EXPECT_EQ(CharacterDatabase::CurrentCharacter()->Character(), IronJester);
    CharacterDatabase::SetCurrentCharacter(*CharacterDatabase::GetAsset(Jester));
    EXPECT_EQ(PlayerPrefs::GetInt("Character"), 2);
    // Setting a preference changes the table in memory; no file appears without a Save().
    EXPECT_FALSE(platform::Exists(File("SaveData")));
    // A stored number with no record gives null, not the nearest character, so callers have to
    // expect null.
    PlayerPrefs::SetInt("Character", 9);
    EXPECT_EQ(CharacterDatabase::CurrentCharacter(), nullptr);

    ASSERT_NE(CameraDatabase::Instance(), nullptr);
    EXPECT_EQ(CameraDatabase::GetAssetCount(), 4);
    // Here an excessive number is clamped instead: 9 reads as 3, the last of the four cameras.
    PlayerPrefs::SetInt("CameraOption", 9);
    EXPECT_EQ(Settings::CameraOption(), 3);
    EXPECT_NE(CameraDatabase::GetAt(0)->Offset(), glm::vec3(0));
    // Pins the text format, including the space before each line break and the one decimal of the
    // vectors, together with camera 0's values. Editing that camera in the content therefore means
    // editing this string.
    EXPECT_EQ(CameraDatabase::GetAt(0)->ToString(),
              "ID: 0 \nCamera Rotation: (7.0, 0.0, 0.0) \nOffset: (-4.3, -3.4, 11.4) \nZoom: 1 \nYAW: 0");

    GameplayData* rules = GameplayDataInfo::Instance();
    ASSERT_NE(rules, nullptr);
    // A second request must return the same object, not a newly loaded copy.
    EXPECT_EQ(GameplayDataInfo::Instance(), rules);
    EXPECT_GT(rules->CoinStartCost, 0);
    EXPECT_GT(rules->CoinCostIncrement, 0);
    EXPECT_EQ(rules->StarsXBonusScoreAndCoin.size(), 3u);  // by the stars already counted: 0, 1, 2
    // Leaves room for an entry at each combo from 0 through MaxCombo, hence the + 1: a MaxCombo of
    // 10 needs at least 11 entries. A longer table passes.
    EXPECT_GE(static_cast<int>(rules->ComboXScoreAndCoinMultiplier.size()), rules->MaxCombo + 1);
    EXPECT_GT(rules->DontDieBonusScore, 0);
    EXPECT_GT(rules->SecondsXBonusScoreMultiplier, 0);
    EXPECT_GT(rules->StopXBonusScoreMultiplier, 0);
}

TEST_F(ContentTest, ChubbyKnightOwnershipIsTheOnlyOneStored) {
    UseGameContent();
    // For these four, ownership cannot be taken away: setting false leaves them unlocked.
    for (int c = Knight; c <= IronJester; ++c) {
        CharacterAsset& a = *CharacterDatabase::GetAsset(c);
        EXPECT_TRUE(a.IsUnlocked()) << c;
        a.SetIsUnlocked(false);
        EXPECT_TRUE(a.IsUnlocked()) << c;
    }
    CharacterAsset& chubby = *CharacterDatabase::GetAsset(ChubbyKnight);
    EXPECT_FALSE(chubby.IsUnlocked());
    // Just the value 1 means bought. A stored 2 reads as locked, the same comparison WasCharBought
    // makes, and unlocking then replaces the 2 with 1.
    PlayerPrefs::SetInt("charChubbyKnight", 2);
    EXPECT_FALSE(chubby.IsUnlocked());
    chubby.SetIsUnlocked(true);
    EXPECT_EQ(PlayerPrefs::GetInt("charChubbyKnight"), 1);
    EXPECT_TRUE(chubby.IsUnlocked());
    EXPECT_FALSE(platform::Exists(File("SaveData")));
}

TEST_F(ContentTest, FreshRecordsHoldTheirDefaults) {
    CharacterAsset c;
    EXPECT_EQ(c.MaximumLifes(), 1);
    EXPECT_FALSE(c.DoubleJump());
    EXPECT_EQ(c.Character(), Knight);
    CameraAsset cam;
    // An id of -1 marks a record that was given none, since 0 is a real camera id.
    EXPECT_EQ(cam.Id(), -1);
    EXPECT_EQ(cam.ToString(), "ID: -1 \nCamera Rotation: (0.0, 0.0, 0.0) \nOffset: (0.0, 0.0, 0.0) \nZoom: 0 \nYAW: 0");
    LevelAsset l;
    EXPECT_EQ(l.ToString(), "LevelAsset Info || World = 0 | Character = 0 | Chapter = 0 | ID = -1");
    EXPECT_EQ(l.LevelMood(), LevelMoodType::Morning);
    EXPECT_EQ(l.AllowedParticles(), (std::array<bool, 3>{false, false, false}));
}

// Loads one tree per case, each with a single kind of fault, and checks that the error tells where
// the fault is and what it is.
TEST_F(ContentTest, BrokenTreesNameTheRecordAndWhereItIsWritten) {
    struct Case {
        // Names the tree to load and labels failures. The error may point to another file: loading
        // broken/wrong_id.yaml must report levels/wrong_id.yaml, where the faulty level is
        // written.
        const char* file;
        // Fragments that must each occur somewhere in the one message; their order is not checked.
        // A file name ending in a number and a colon pins the line too, so adding a line above the
        // fault in that file breaks the case.
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"missing_level", {"broken/missing_level.yaml:6:", "world 1, character 2, chapter 0", "holds 15 levels"}},
        {"wrong_id", {"levels/wrong_id.yaml:7:", "world 1, character 1, chapter 0, level 5", "id is 7"}},
        {"wrong_world", {"levels/wrong_world.yaml:5:", "world 1, character 3, chapter 0, level 3", "world is 2"}},
        {"lists_out_of_order", {"broken/lists_out_of_order.yaml:5:", "character 2 stands at position 1"}},
        {"three_lists", {"broken/three_lists.yaml", "characters 0 to 3"}},
        {"first_level_closed", {"levels/plain.yaml:3:", "world 1, character 0, chapter 0, level 1", "overrideUnlock"}},
        {"world_id", {"broken/world_id.yaml:2:", "world 2 stands at position 1"}},
        {"two_challenges", {"levels/two_challenges.yaml:4:", "character 2, chapter 0, level 2", "2 challenges"}},
        {"no_level_file", {"broken/no_level_file.yaml:6:", "no level database 'levels/nowhere.yaml'"}},
        {"bad_mood", {"levels/bad_mood.yaml:12:", "Midnight", "Morning, Noon, Dusk, Night, Bonus"}},
    };
    for (const Case& c : cases) {
        try {
            // Loads by path and not through Instance(), so that the ContentError reaches the test.
            Database::LoadDatabase<WorldDatabase>(std::string("broken/") + c.file + ".yaml");
            // Without this a tree that loads would pass unnoticed. It records the failure and lets
            // the remaining cases run.
            ADD_FAILURE() << c.file << " loaded";
        } catch (const engine::ContentError& e) {
            for (const std::string& part : c.expected)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << c.file << ": " << e.what();
        }
    }
}

TEST_F(ContentTest, ABrokenTreeLeavesTheWorldDatabaseAbsentAndTriesAgain) {
    // Remembered so that the same test can return to the working root and show that the earlier
    // miss was not kept.
    const std::string root = engine::Assets::Root();
    engine::Assets::SetRoot(root + "/broken");  // no world database at the resource name
    EXPECT_EQ(WorldDatabase::Instance(), nullptr);
    EXPECT_EQ(Logged("No Database found", engine::LogLevel::Warning), 1);
    // A lookup without a database yields null too, instead of failing.
    EXPECT_EQ(WorldDatabase::PeekLevelAt(1, 0, 0, 1), nullptr);
    engine::Assets::SetRoot(root);
    ASSERT_NE(WorldDatabase::Instance(), nullptr);
    EXPECT_EQ(WorldDatabase::PeekLevelAt(1, 2, 0, 9)->PrefSufix(), "w1c2c0l9");
}
