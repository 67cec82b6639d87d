/*
 * Checks the list behaviour that databases share, using small in-memory records, and then the
 * lookups that go through content files. Journal stands in for a real database and writes down its
 * hook calls, so the order of edits can be compared as text. Plain lookups answer null outside the
 * list, while the clamped ones return the nearest end and log a warning. Log counts add up within
 * a test, so a test that repeats a check has to clear the log between rounds.
 */
#include "core/database.h"

#include <set>

#include "content_fixture.h"
#include "core/asset_collection.h"

class DatabaseTest : public CoreTest {};

namespace {

// Carries nothing but its id. The inherited constructors give both Entry(id) and an Entry() whose
// id is -1.
struct Entry : Database::BaseDatabaseAsset {
    using BaseDatabaseAsset::BaseDatabaseAsset;
};

/// Notes its hooks in order.
struct Journal : Database::BaseDatabase<Entry> {
    std::vector<std::string> hooks;
    void OnAddObject(Entry& e) override { hooks.push_back("add " + std::to_string(e.Id())); }
    void OnRemoveObject(Entry& e) override { hooks.push_back("remove " + std::to_string(e.Id())); }
};

// Fills the list through Objects() and so bypasses Add: the hooks are not called, and duplicate
// ids go in as given.
Journal WithIds(std::initializer_list<int> ids) {
    Journal db;
    for (int id : ids) db.Objects().push_back(std::make_shared<Entry>(id));
    return db;
}

}  // namespace

TEST_F(DatabaseTest, LooksUpByPositionAndById) {
    Journal empty;
    EXPECT_EQ(empty.GetAtIndex(0), nullptr);
    // Positions 1 and 2 share id 7, which lets the checks below tell a lookup by position from one
    // by id.
    Journal db = WithIds({5, 7, 7});
    EXPECT_EQ(db.GetAtIndex(-1), nullptr);
    EXPECT_EQ(db.GetAtIndex(db.Count()), nullptr);
    EXPECT_EQ(db.GetAtIndex(2)->Id(), 7);
    EXPECT_EQ(db.GetById(7), db.GetAtIndex(1));  // the first in list order
    EXPECT_EQ(db.GetById(6), nullptr);
    EXPECT_EQ(Entry().Id(), -1);
}

TEST_F(DatabaseTest, IdOperations) {
    struct Case {
        std::initializer_list<int> ids;
        // The first is the lowest unused id from 1 up: {1, 2, 4} gives 3, and 0 or -4 do not
        // count. The second is one above the highest for {1, 2, 4}, {3, 3} and {-4, 2}, but {0}
        // gives 2 although an empty list gives 1.
        int firstAvailable, next;
        bool duplicate;
    };
    const Case cases[] = {
        {{1, 2, 4}, 3, 5, false}, {{3, 3}, 1, 4, true}, {{}, 1, 1, false}, {{0}, 1, 2, false}, {{-4, 2}, 1, 3, false},
    };
    for (const Case& c : cases) {
        Journal db = WithIds(c.ids);
        EXPECT_EQ(db.GetFirstAvalibleId(), c.firstAvailable) << db.Count();
        EXPECT_EQ(db.GetNextId(), c.next) << db.Count();
        EXPECT_EQ(db.ContainsDuplicateId(), c.duplicate) << db.Count();
    }
}

TEST_F(DatabaseTest, EditingCallsTheHooksInOrder) {
    Journal db;
    auto one = std::make_shared<Entry>(1);
    auto two = std::make_shared<Entry>(2);
    db.Add(one);
    db.Add(two);
    // Replacing reports the old entry's removal before the new entry's addition. The list is now
    // 3, 2.
    db.Replace(0, std::make_shared<Entry>(3));
    db.Remove(one);  // no longer listed: the hook runs all the same
    // Removing the unlisted entry changed nothing in the list, so position 1 still holds entry 2.
    db.RemoveAt(1);
    // Entry 3 is still listed here, yet no "remove 3" is expected: clearing empties the list
    // without calling the hook.
    db.Clear();
    EXPECT_EQ(db.hooks, (std::vector<std::string>{"add 1", "add 2", "remove 1", "add 3", "remove 1", "remove 2"}));
    EXPECT_EQ(db.Count(), 0);
    EXPECT_FALSE(db.Contains(two.get()));
}

TEST_F(DatabaseTest, ClampedLookupsWarnOutsideTheList) {
    SpriteCollection pictures;
    // Separate objects, so that comparing pointers shows which position was returned.
    for (int i = 0; i < 5; ++i) pictures.sprites.push_back(std::make_shared<engine::render::Sprite>());
    TextFile text;
    text.lines = {"a", "b", "c", "d", "e"};
    AssetCollection<int> numbers;
    numbers.collection = {10, 20, 30, 40, 50};
    struct Case {
        int index, expected;
        bool warns;
    };
    // Both ends are tried from inside and outside: 4 and 0 are quiet, 5 falls back to 4 and -1 to
    // 0, each with one warning.
    for (const Case& c : {Case{4, 4, false}, Case{5, 4, true}, Case{-1, 0, true}, Case{0, 0, false}}) {
        // The warnings are counted per case, so those of the case before must go.
        log.clear();
        EXPECT_EQ(pictures.GetAt(c.index), pictures.sprites[static_cast<size_t>(c.expected)]) << c.index;
        EXPECT_EQ(text.GetLineAt(c.index), text.lines[static_cast<size_t>(c.expected)]) << c.index;
        EXPECT_EQ(numbers.GetAt(c.index), numbers.collection[static_cast<size_t>(c.expected)]) << c.index;
        const auto warn = engine::LogLevel::Warning;
        EXPECT_EQ(Logged("Trying to get an sprite out of the limit", warn), c.warns ? 1 : 0) << c.index;
        EXPECT_EQ(Logged("Trying to get a line out of the limit", warn), c.warns ? 1 : 0) << c.index;
        EXPECT_EQ(Logged("Trying to get an object out of the limit", warn), c.warns ? 1 : 0) << c.index;
    }
}

TEST_F(DatabaseTest, RandomLinesDoNotRepeatUntilAllAreUsed) {
    TextFile text;
    text.name = "tips";
    text.lines = {"a", "b", "c", "d", "e"};
    // The draw is random and a single one could be free of repeats by luck, hence the many rounds.
    for (int round = 0; round < 50; ++round) {
        auto three = text.GetRandomNotEqualLines(3);
        ASSERT_EQ(three.size(), 3u);
        EXPECT_EQ(std::set<std::string>(three.begin(), three.end()).size(), 3u);
    }
    EXPECT_EQ(Logged("tips"), 0);
    // Seven from five lines must repeat two. The first five still have to be all different, and
    // the shortfall is logged once under the text's name.
    auto seven = text.GetRandomNotEqualLines(7);
    ASSERT_EQ(seven.size(), 7u);
    EXPECT_EQ(std::set<std::string>(seven.begin(), seven.begin() + 5).size(), 5u);
    EXPECT_EQ(Logged("tips"), 1);
}

TEST_F(DatabaseTest, GetDatabaseMapsTheResourceNameToARecordFile) {
    // The leading Resources/ and the .asset ending are dropped; ContentPath then puts records/ in
    // front and .yaml behind.
    EXPECT_EQ(Database::ResourcePath("Resources/GameSettings/Worlds/", "WorldDatabase.asset"),
              "GameSettings/Worlds/WorldDatabase");
    EXPECT_EQ(Database::ContentPath("GameSettings/CameraDatabase"), "records/GameSettings/CameraDatabase.yaml");

    // The fixture content holds a world database at that name.
    auto worlds = Database::GetDatabase<WorldDatabase>("Resources/GameSettings/Worlds/", "WorldDatabase.asset");
    ASSERT_NE(worlds, nullptr);
    EXPECT_EQ(worlds->Count(), 1);
    EXPECT_EQ(Logged("Loading Database at path (Resources/GameSettings/Worlds/) with name WorldDatabase.asset",
                     engine::LogLevel::Info),
              1);
    EXPECT_EQ(Logged("All GOOD!", engine::LogLevel::Info), 1);

    EXPECT_EQ(CameraDatabase::Instance(), nullptr);  // none in the fixtures
    // The world database was found above, so this one warning belongs to the camera lookup.
    EXPECT_EQ(Logged("No Database found", engine::LogLevel::Warning), 1);
}

TEST_F(DatabaseTest, TextFilesLoadAsAssetsByPath) {
    auto tips = engine::Assets::Load<TextFile>("texts/tips.yaml");
    ASSERT_EQ(tips->Length(), 3);
    EXPECT_EQ(tips->GetLineAt(1), "Hold the left half to stop.");
    EXPECT_EQ(tips->GetRandomNotEqualLines(3).size(), 3u);
    EXPECT_EQ(Logged("texts/tips.yaml"), 1);  // as many lines as it holds: the error names the file
}
