#pragma once
// The content tree: worlds, each with one chapter list per character, each chapter with the stars it
// needs and its sixteen levels. The world database is also the game's service for addressing levels:
// by coordinates, the current level, numbering across the game and stepping to the next and previous
// level. Stepping never leaves a world.
//
// Content rules, checked when the tree loads: world ids run 1, 2, 3, ... in list order; a world's
// chapter lists are keyed 0, 1, 2, ... in list order (steps address them by key and by position alike);
// every chapter holds levels 1 to 16 in order, each placed where it stands; world 1 holds the lists of
// characters 0 to 3; the first level of each world's first list is always open.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/database.h"
#include "core/level_database.h"

namespace Utilities {

class Chapter {
public:
    /// Lifetime stars needed to open the chapter.
    int32_t starsNeeded = 0;
    std::shared_ptr<LevelDatabase> levels;
    /// Where content wrote the chapter, for errors.
    std::string origin;

    int32_t StarsNeeded() const { return starsNeeded; }
    LevelDatabase* Levels() const { return levels.get(); }
    bool HasEnoughStars() const;
    /// The character that the chapter's first level asks for is owned (the Knight always is).
    bool HasRequiredCharacter() const;
    bool CanUnlock() const { return HasEnoughStars() && HasRequiredCharacter(); }

    /// `levels` is a content path of a level database file, or the database written in place.
    static void Describe(engine::Type<Chapter>& t);
};

class CharacterChaptersPair {
public:
    /// The character key (a Characters value).
    int32_t characterId = 0;
    std::vector<Chapter> chapters;
    std::string origin;

    static void Describe(engine::Type<CharacterChaptersPair>& t);
};

}  // namespace Utilities

class WorldAsset : public Database::BaseDatabaseAsset {
public:
    /// No effect at run time.
    bool unlocked = false;
    std::vector<Utilities::CharacterChaptersPair> characters;

    bool Unlocked() const { return unlocked; }
    void SetUnlocked(bool v) { unlocked = v; }
    std::vector<Utilities::CharacterChaptersPair>& Characters() { return characters; }
    const std::vector<Utilities::CharacterChaptersPair>& Characters() const { return characters; }

    /// The chapters of the first list with that key.
    bool TryGetValue(int32_t key, std::vector<Utilities::Chapter>*& chapters);
    /// The position of the first list with that key, or -1.
    int32_t PositionOf(int32_t key) const;
    /// Every level: lists, chapters and levels in order.
    void ForEach(const std::function<void(LevelAsset&)>& action) const;
    int32_t GetChapterCount() const;
    int32_t GetLevelCount() const { return GetChapterCount() * 16; }
    std::vector<int32_t> GetChaptersPerCharacter() const;
    /// The running index from 0 of chapter `chapter` of the list at position `character`; -1 when
    /// there is no such chapter.
    int32_t GetChapterUniversalIndex(int32_t character, int32_t chapter) const;

    static void Describe(engine::Type<WorldAsset>& t);
};

class WorldDatabase : public Database::BaseDatabase<WorldAsset> {
public:
    static inline const std::string DatabaseName = "WorldDatabase.asset";
    static inline const std::string Folder = "Resources/GameSettings/Worlds/";

    /// The position of the current level.
    class WorldData {
    public:
        int32_t WorldId = 0;
        int32_t Character = 0;
        int32_t ChapterIndex = 0;
        Utilities::Chapter* Chapter = nullptr;
        int32_t CurrentLevelUniversalId = 0;

        void SetData(int32_t worldId, int32_t character, int32_t chapterIndex, Utilities::Chapter* chapter,
                     int32_t universalId);
        /// Looks the chapter up, and puts its running index within the world in the last field.
        void SetData(int32_t worldId, int32_t character, int32_t chapterIndex);
        void Clear() { *this = WorldData(); }
        std::string ToString() const;
    };

    /// Starts the current position afresh, as every loaded tree does.
    WorldDatabase();

    /// Loaded on first use from records/GameSettings/Worlds/WorldDatabase.yaml; null when that fails
    /// (tried again on the next read).
    static WorldDatabase* Instance();
    /// For tools and tests: puts a tree in place (already settled with OnLoaded), or none.
    static void SetInstance(std::unique_ptr<WorldDatabase> db);
    /// Puts every level's progress into the store's table and forgets the tree.
    static void Unload();

    static WorldData& CurrentData();
    static void SetCurrentData(const WorldData& data);
    static LevelAsset* CurrentLevel();
    /// None logs "ta null" and clears the current position (the tutorial has no level record).
    static void SetCurrentLevel(LevelAsset* level);
    static void SetCurrentLevelData(LevelAsset& level);
    static int32_t CurrentLevelUniversalId();
    /// Counts all levels of the game in tree order from 1.
    static int32_t LevelUniversalId(const LevelAsset& level);

    /// Out-of-range chapters and levels give the nearest; a character without a list gives none.
    static LevelAsset* PeekLevelAt(int32_t world, int32_t character, int32_t chapter, int32_t level);
    /// By the chapter's running index over the whole world.
    static LevelAsset* PeekLevelAt(int32_t world, int32_t chapter, int32_t level);
    /// By the level's number within the world.
    static LevelAsset* PeekLevelAt(int32_t world, int32_t level);
    static LevelAsset* GetLevelAt(int32_t world, int32_t character, int32_t chapter, int32_t level);
    static LevelAsset* GetLevelAt(int32_t world, int32_t chapter, int32_t level);
    static LevelAsset* GetLevelAt(int32_t world, int32_t level);

    /// The level after the current one that may be entered from it: a closed next chapter is passed
    /// over for the next character's first chapter.
    static LevelAsset* PeekNextLevel();
    static LevelAsset* NextLevel();
    static LevelAsset* PeekPreviousLevel();
    static LevelAsset* PreviousLevel();
    /// The first bonus level after the current one within its world.
    static LevelAsset* PeekNextBonus();

    static void ForEachLevel(const std::function<void(LevelAsset&)>& action);
    /// The level whose scene has that name (its save key, "w1c0c0l5"), or null.
    static LevelAsset* FindLevelByScene(const std::string& sceneName);
    static int32_t GetTotalLevelCount();
    static int32_t GetAssetCount();
    static std::vector<WorldAsset*> GetWorldAssets();

    /// Checks the content rules (ContentError naming the record), places every level where it stands
    /// (filling the coordinates and scene that content left out), then reads the levels' progress.
    void OnLoaded();

    static void Describe(engine::Type<WorldDatabase>& t) { DescribeObjects(t); }

    /// Where a level stands; null members when it stands nowhere.
    struct Place {
        WorldAsset* world = nullptr;
        int32_t list = -1;
        int32_t chapterIndex = -1;
        Utilities::Chapter* chapter = nullptr;
    };
    static Place Locate(const LevelAsset& level);

private:
    static LevelAsset* MakeCurrent(LevelAsset* level);
};

class WorldDatabaseExtensions {
public:
    /// The next level in tree order within its world, with no unlock test.
    static LevelAsset* PeekNext(const LevelAsset& level);
    static LevelAsset* PeekNext(const LevelAsset& level, bool& canUnlock);
    static LevelAsset* PeekNext(const LevelAsset& level, bool& canBePlayed, bool& hasStars, bool& hasCharacter);
    static LevelAsset* PeekPrevious(const LevelAsset& level);
    /// The level's number within its character's chapters, as the player sees it.
    static int32_t CharacterChapterId(const LevelAsset& level) { return level.Id() + 16 * level.ParentChapter(); }

private:
    /// The next level and, when it lies in another chapter, that chapter.
    static LevelAsset* Next(const LevelAsset& level, Utilities::Chapter*& newChapter);
};
