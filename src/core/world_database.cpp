/*
 * Finds levels in a tree of worlds, character lists, chapters and levels, and remembers which
 * level is current. World and level ids count from 1, while characters and chapters count from 0.
 * The Peek calls only look; GetLevelAt, NextLevel and PreviousLevel pass the result to
 * MakeCurrent, which updates the position here and the current level in LevelDatabase. OnLoaded
 * checks and fills in the numbering that the index arithmetic depends on. The position and the
 * results are raw pointers into the loaded database, so they must not outlive it.
 */
#include "core/world_database.h"

#include <algorithm>

#include "core/inventory_script.h"
#include "core/pref_keys.h"

namespace {

// OnLoaded rejects a chapter of any other size, which is what lets the code below turn level
// numbers into chapters by plain division.
constexpr int32_t kLevelsPerChapter = 16;
constexpr const char* kNullLevel = "Returning null LevelAsset";

// Lets a failed lookup log and return null in one expression.
LevelAsset* NullLevel() {
    engine::Error("{}", kNullLevel);
    return nullptr;
}

LevelAsset* LevelOf(const Utilities::Chapter& chapter, int32_t id) {
    return chapter.levels ? chapter.levels->GetById(id) : nullptr;
}

// Sole owner of the loaded database. Replacing the pointer frees the whole tree and with it every
// world, chapter and level pointer handed out before.
std::unique_ptr<WorldDatabase>& Loaded() {
    static std::unique_ptr<WorldDatabase> db;
    return db;
}

// Lives apart from the database and holds a raw Chapter pointer into it, so it has to be reset
// whenever the database goes away.
WorldDatabase::WorldData& Current() {
    static WorldDatabase::WorldData data;
    return data;
}

}  // namespace

// ---- Chapters and lists ----

bool Utilities::Chapter::HasEnoughStars() const { return PrefKeys::TotalStarsEarned() >= starsNeeded; }

// The chapter's first level speaks for the whole chapter. A chapter without levels, or one whose
// first level asks for the Knight, needs no purchase.
bool Utilities::Chapter::HasRequiredCharacter() const {
    const LevelAsset* first = levels ? levels->GetAtIndex(0) : nullptr;
    if (!first || first->RequiredCharacter() == Knight) return true;
    return InventoryScript::WasCharBought(static_cast<::Characters>(first->RequiredCharacter()));
}

void Utilities::Chapter::Describe(engine::Type<Chapter>& t) {
    t.Field("starsNeeded", &Chapter::starsNeeded);
    t.Custom("levels", [](Chapter& c, const YAML::Node& n, engine::LoadContext& ctx) {
        // Remembered so that OnLoaded can say where in the content a broken chapter was written.
        c.origin = ctx.Where();
        c.levels = std::make_shared<LevelDatabase>();
        YAML::Node v = ctx.Resolve(n);
        // Content may write the level database in place or give the path of a file that holds it;
        // a scalar is taken as the path.
        if (!v.IsScalar()) {
            engine::ReadRecord(v, c.levels.get(), engine::InfoOf<LevelDatabase>(), ctx);
            return;
        }
        const std::string path = engine::ScalarText(v, ctx, "the content path of a level database");
        // Checked before loading so that the failure names the path and is reported at the node
        // that gave it.
        if (engine::Assets::FullPath(path).empty()) ctx.Fail(fmt::format("no level database '{}'", path));
        engine::SceneLoader::LoadRecord(path, *c.levels);
    });
}

void Utilities::CharacterChaptersPair::Describe(engine::Type<CharacterChaptersPair>& t) {
    // Read by hand only to note the origin along with the key. If the key is left out, the origin
    // stays empty and OnLoaded falls back to the world's.
    t.Custom("characterId", [](CharacterChaptersPair& p, const YAML::Node& n, engine::LoadContext& ctx) {
        p.origin = ctx.Where();
        engine::ReadValue(n, p.characterId, ctx);
    });
    t.Field("chapters", &CharacterChaptersPair::chapters);
}

// ---- Worlds ----

void WorldAsset::Describe(engine::Type<WorldAsset>& t) {
    t.Base<Database::BaseDatabaseAsset>();
    t.Field("unlocked", &WorldAsset::unlocked);
    t.Field("characters", &WorldAsset::characters);
}

// The result points into this asset and is not a copy, so changes to it change the world. The
// first list with the key wins, and a miss sets the pointer to null.
bool WorldAsset::TryGetValue(int32_t key, std::vector<Utilities::Chapter>*& chapters) {
    for (auto& pair : characters)
        if (pair.characterId == key) {
            chapters = &pair.chapters;
            return true;
        }
    chapters = nullptr;
    return false;
}

// Turns a character key into a list position, which GetChapterUniversalIndex expects. A miss gives
// -1, which that method also answers with -1.
int32_t WorldAsset::PositionOf(int32_t key) const {
    for (size_t i = 0; i < characters.size(); ++i)
        if (characters[i].characterId == key) return static_cast<int32_t>(i);
    return -1;
}

// Visits levels in list, chapter and level order, and hands them out as changeable although the
// method is const.
void WorldAsset::ForEach(const std::function<void(LevelAsset&)>& action) const {
    for (const auto& pair : characters)
        for (const auto& chapter : pair.chapters)
            if (chapter.levels) chapter.levels->ForEach(action);
}

int32_t WorldAsset::GetChapterCount() const {
    int32_t n = 0;
    for (const auto& pair : characters) n += static_cast<int32_t>(pair.chapters.size());
    return n;
}

std::vector<int32_t> WorldAsset::GetChaptersPerCharacter() const {
    std::vector<int32_t> out;
    for (const auto& pair : characters) out.push_back(static_cast<int32_t>(pair.chapters.size()));
    return out;
}

// Numbers the chapters straight through all character lists of this world; the character argument
// is a list position. With lists of 3 and 2 chapters, position 1 and chapter 1 give 1 + 3 = 4.
int32_t WorldAsset::GetChapterUniversalIndex(int32_t character, int32_t chapter) const {
    if (character < 0 || character >= static_cast<int32_t>(characters.size())) return -1;
    const auto& list = characters[static_cast<size_t>(character)];
    if (chapter < 0 || chapter >= static_cast<int32_t>(list.chapters.size())) return -1;
    int32_t index = chapter;
    for (int32_t i = 0; i < character; ++i)
        index += static_cast<int32_t>(characters[static_cast<size_t>(i)].chapters.size());
    return index;
}

// ---- The current position ----

void WorldDatabase::WorldData::SetData(int32_t worldId, int32_t character, int32_t chapterIndex,
                                       Utilities::Chapter* chapter, int32_t universalId) {
    WorldId = worldId;
    Character = character;
    ChapterIndex = chapterIndex;
    Chapter = chapter;
    CurrentLevelUniversalId = universalId;
}

// Looks the chapter up from the three numbers. They are stored as given even when nothing is
// found, and the chapter pointer is then null.
void WorldDatabase::WorldData::SetData(int32_t worldId, int32_t character, int32_t chapterIndex) {
    Utilities::Chapter* chapter = nullptr;
    int32_t universal = -1;
    if (WorldDatabase* db = Instance())
        if (WorldAsset* world = db->GetById(worldId)) {
            std::vector<Utilities::Chapter>* chapters = nullptr;
            if (world->TryGetValue(character, chapters) && chapterIndex >= 0 &&
                chapterIndex < static_cast<int32_t>(chapters->size()))
                chapter = &(*chapters)[static_cast<size_t>(chapterIndex)];
            universal = world->GetChapterUniversalIndex(world->PositionOf(character), chapterIndex);
        }
    SetData(worldId, character, chapterIndex, chapter, universal);
}

std::string WorldDatabase::WorldData::ToString() const {
    return fmt::format("Current World Data \nWorld = {} \nCharacter = {} \nChapter = {}", WorldId, Character,
                       ChapterIndex);
}

// A stored position could point into an earlier database, so building a new one clears it.
WorldDatabase::WorldDatabase() { Current() = WorldData(); }

// Loads on first use. If loading yields null, nothing is remembered and the next call tries again,
// so callers have to test the result.
WorldDatabase* WorldDatabase::Instance() {
    auto& db = Loaded();
    if (!db) db = Database::GetDatabase<WorldDatabase>(Folder, DatabaseName);
    return db.get();
}

void WorldDatabase::SetInstance(std::unique_ptr<WorldDatabase> db) {
    // Both current pointers lead into the old database, so they are cleared before the assignment
    // below frees it.
    LevelDatabase::SetCurrentDatabase(nullptr);
    LevelDatabase::SetCurrentLevel(nullptr);
    Loaded() = std::move(db);
}

void WorldDatabase::Unload() {
    // Asks the holder directly, because Instance() would load a database just to drop it. The
    // level databases get their OnUnloaded call while the tree still exists.
    auto& db = Loaded();
    if (!db) return;
    for (auto& world : db->Objects())
        for (auto& pair : world->characters)
            for (auto& chapter : pair.chapters)
                if (chapter.levels) chapter.levels->OnUnloaded();
    SetInstance(nullptr);
    // SetInstance leaves the position alone, and its chapter pointer would otherwise lead into
    // freed memory.
    Current() = WorldData();
}

WorldDatabase::WorldData& WorldDatabase::CurrentData() { return Current(); }
void WorldDatabase::SetCurrentData(const WorldData& data) { Current() = data; }
LevelAsset* WorldDatabase::CurrentLevel() { return LevelDatabase::CurrentLevel(); }

void WorldDatabase::SetCurrentLevel(LevelAsset* level) {
    if (level) {
        SetCurrentLevelData(*level);
        return;
    }
    engine::Info("ta null");
    // A null level clears both the current level and the position, so that the two agree.
    LevelDatabase::SetCurrentLevel(nullptr);
    Current() = WorldData();
}

// Resolves a level's stored parents one step at a time and stops at the first that fails. The
// chapter is filled in last, so callers need to test only that pointer to know that the world and
// list are valid too.
WorldDatabase::Place WorldDatabase::Locate(const LevelAsset& level) {
    Place p;
    WorldDatabase* db = Instance();
    if (!db) return p;
    p.world = db->GetById(level.ParentWorld());
    if (!p.world) return p;
    p.list = p.world->PositionOf(level.ParentCharacter());
    if (p.list < 0) return p;
    auto& chapters = p.world->characters[static_cast<size_t>(p.list)].chapters;
    if (level.ParentChapter() < 0 || level.ParentChapter() >= static_cast<int32_t>(chapters.size())) return p;
    p.chapterIndex = level.ParentChapter();
    p.chapter = &chapters[static_cast<size_t>(p.chapterIndex)];
    return p;
}

void WorldDatabase::SetCurrentLevelData(LevelAsset& level) {
    const Place p = Locate(level);
    if (!p.chapter) {
        // Returns before anything is written, so a level that can't be placed leaves the previous
        // level and position in force.
        engine::Error("{}: {} stands nowhere in the world database", kNullLevel, level.ToString());
        return;
    }
    // The position, the current level database and the current level change together here.
    // PeekNextLevel combines the current level with the position's chapter, so updating only one
    // would mix two places.
    Current().SetData(p.world->Id(), level.ParentCharacter(), p.chapterIndex, p.chapter, LevelUniversalId(level));
    LevelDatabase::SetCurrentDatabase(p.chapter->levels.get());
    LevelDatabase::SetCurrentLevel(&level);
}

int32_t WorldDatabase::CurrentLevelUniversalId() { return Current().CurrentLevelUniversalId; }

// Numbers levels through all worlds, starting at 1. If world 1 has 4 chapters, level 5 in chapter
// index 2 of world 2 gets 5 + 16 * 2 + 16 * 4 = 101. Without a database, or with an unknown world,
// the result is 0.
int32_t WorldDatabase::LevelUniversalId(const LevelAsset& level) {
    WorldDatabase* db = Instance();
    if (!db) return 0;
    int32_t before = 0;
    for (const auto& world : db->Objects()) {
        if (world->Id() == level.ParentWorld()) {
            const int32_t chapter =
                world->GetChapterUniversalIndex(world->PositionOf(level.ParentCharacter()), level.ParentChapter());
            return level.Id() + kLevelsPerChapter * chapter + kLevelsPerChapter * before;
        }
        // Counts the chapters of the worlds passed so far, which makes the result depend on list
        // order.
        before += world->GetChapterCount();
    }
    return 0;
}

// ---- Looking levels up ----

namespace {
WorldAsset* ClampedWorld(int32_t world) {
    WorldDatabase* db = WorldDatabase::Instance();
    // An empty database has to leave here, since the clamp below needs an upper bound of at least
    // 1.
    if (!db || db->Count() == 0) return nullptr;
    // World ids run from 1 without gaps, so the clamped number is itself an id: with 3 worlds, 9
    // gives world 3.
    return db->GetById(std::clamp(world, 1, db->Count()));
}
}  // namespace

// World, chapter and level are pulled into range, but the character is not: an unknown one gives
// null. In a list of 2 chapters, chapter 5 and level 20 give level 16 of chapter 1.
LevelAsset* WorldDatabase::PeekLevelAt(int32_t world, int32_t character, int32_t chapter, int32_t level) {
    WorldAsset* w = ClampedWorld(world);
    std::vector<Utilities::Chapter>* chapters = nullptr;
    if (!w || !w->TryGetValue(character, chapters) || chapters->empty()) return NullLevel();
    const auto& c =
        (*chapters)[static_cast<size_t>(std::clamp(chapter, 0, static_cast<int32_t>(chapters->size()) - 1))];
    if (!c.levels || c.levels->Count() == 0) return NullLevel();
    LevelAsset* found = c.levels->GetById(std::clamp(level, 1, c.levels->Count()));
    return found ? found : NullLevel();
}

// Here the chapter counts through all character lists of the world and is not clamped, so a number
// outside them gives null.
LevelAsset* WorldDatabase::PeekLevelAt(int32_t world, int32_t chapter, int32_t level) {
    WorldAsset* w = ClampedWorld(world);
    if (!w) return NullLevel();
    int32_t first = 0;
    for (size_t i = 0; i < w->characters.size(); ++i) {
        const int32_t count = static_cast<int32_t>(w->characters[i].chapters.size());
        // With lists of 3 and 2 chapters, chapter 4 falls in the second list and becomes chapter 4
        // - 3 = 1 there. The list position is then passed as the character key, which holds
        // because OnLoaded insists that the two are equal.
        if (chapter >= first && chapter < first + count)
            return PeekLevelAt(w->Id(), static_cast<int32_t>(i), chapter - first, level);
        first += count;
    }
    return NullLevel();
}

// Here the level counts through the whole world and is clamped to its first and last level.
LevelAsset* WorldDatabase::PeekLevelAt(int32_t world, int32_t level) {
    WorldAsset* w = ClampedWorld(world);
    if (!w || w->GetChapterCount() == 0) return NullLevel();
    const int32_t n = std::clamp(level, 1, kLevelsPerChapter * w->GetChapterCount());
    if (n <= kLevelsPerChapter) return PeekLevelAt(w->Id(), 0, n);
    // Rounds up so that a chapter's sixteenth level stays in that chapter. Level 32 gives 47 / 16
    // - 1 = 1 and level 16 there; level 40 gives 55 / 16 - 1 = 2 and level 8.
    const int32_t c = (n + kLevelsPerChapter - 1) / kLevelsPerChapter - 1;
    return PeekLevelAt(w->Id(), c, n - kLevelsPerChapter * c);
}

// A null level is logged and leaves the current position untouched, so a failed step doesn't lose
// the player's place.
LevelAsset* WorldDatabase::MakeCurrent(LevelAsset* level) {
    if (!level) return NullLevel();
    SetCurrentLevelData(*level);
    return level;
}

LevelAsset* WorldDatabase::GetLevelAt(int32_t world, int32_t character, int32_t chapter, int32_t level) {
    return MakeCurrent(PeekLevelAt(world, character, chapter, level));
}
LevelAsset* WorldDatabase::GetLevelAt(int32_t world, int32_t chapter, int32_t level) {
    return MakeCurrent(PeekLevelAt(world, chapter, level));
}
LevelAsset* WorldDatabase::GetLevelAt(int32_t world, int32_t level) { return MakeCurrent(PeekLevelAt(world, level)); }

LevelAsset* WorldDatabase::PeekNextLevel() {
    LevelAsset* current = CurrentLevel();
    const WorldData& data = Current();
    if (!current || !data.Chapter) return NullLevel();
    // Inside a chapter the next level is returned without asking whether it can be played; only a
    // change of chapter is tested.
    if (current->Id() + 1 <= kLevelsPerChapter) {
        LevelAsset* next = LevelOf(*data.Chapter, current->Id() + 1);
        return next ? next : NullLevel();
    }
    WorldDatabase* db = Instance();
    WorldAsset* world = db ? db->GetById(data.WorldId) : nullptr;
    const int32_t list = world ? world->PositionOf(data.Character) : -1;
    if (list < 0) return NullLevel();
    const auto& chapters = world->characters[static_cast<size_t>(list)].chapters;
    const size_t nextChapter = static_cast<size_t>(data.ChapterIndex) + 1;
    // If the next chapter is missing or can't be unlocked, the first chapter of the next character
    // list is tried. The search stays within the current world.
    if (nextChapter < chapters.size() && chapters[nextChapter].CanUnlock())
        if (LevelAsset* first = LevelOf(chapters[nextChapter], 1)) return first;
    const size_t nextList = static_cast<size_t>(list) + 1;
    if (nextList < world->characters.size() && !world->characters[nextList].chapters.empty() &&
        world->characters[nextList].chapters[0].CanUnlock())
        if (LevelAsset* first = LevelOf(world->characters[nextList].chapters[0], 1)) return first;
    return NullLevel();
}

LevelAsset* WorldDatabase::NextLevel() { return MakeCurrent(PeekNextLevel()); }

LevelAsset* WorldDatabase::PeekPreviousLevel() {
    LevelAsset* current = CurrentLevel();
    if (!current) return NullLevel();
    // Stepping back tests no locks, unlike PeekNextLevel.
    return WorldDatabaseExtensions::PeekPrevious(*current);
}

LevelAsset* WorldDatabase::PreviousLevel() { return MakeCurrent(PeekPreviousLevel()); }

LevelAsset* WorldDatabase::PeekNextBonus() {
    LevelAsset* step = CurrentLevel();
    if (!step) return nullptr;
    // Starts after the current level and moves forward on each turn, ignoring locks. PeekNext
    // gives null at the end of the world, which ends the loop and also logs the null-level error.
    while ((step = WorldDatabaseExtensions::PeekNext(*step)))
        if (step->IsBonus()) return step;
    return nullptr;
}

void WorldDatabase::ForEachLevel(const std::function<void(LevelAsset&)>& action) {
    if (WorldDatabase* db = Instance()) db->ForEach([&](WorldAsset& w) { w.ForEach(action); });
}

LevelAsset* WorldDatabase::FindLevelByScene(const std::string& sceneName) {
    LevelAsset* found = nullptr;
    ForEachLevel([&](LevelAsset& level) {
        // ForEachLevel can't be stopped early, so the test on found keeps the first match when
        // several levels share a scene.
        if (!found && level.Scene().name() == sceneName) found = &level;
    });
    return found;
}

int32_t WorldDatabase::GetTotalLevelCount() {
    int32_t n = 0;
    if (WorldDatabase* db = Instance()) db->ForEach([&](WorldAsset& w) { n += w.GetLevelCount(); });
    return n;
}

int32_t WorldDatabase::GetAssetCount() {
    WorldDatabase* db = Instance();
    return db ? db->Count() : 0;
}

// The pointers stay owned by the database and are good only until it is replaced or unloaded.
std::vector<WorldAsset*> WorldDatabase::GetWorldAssets() {
    std::vector<WorldAsset*> out;
    if (WorldDatabase* db = Instance())
        for (auto& w : db->Objects()) out.push_back(w.get());
    return out;
}

// ---- Loading: the content rules ----

void WorldDatabase::OnLoaded() {
    // Throws, so loading stops at the first broken rule. The origin is put in front when it is
    // known.
    auto fail = [](const std::string& origin, const std::string& what) {
        throw engine::ContentError(origin.empty() ? what : origin + ": " + what);
    };
    if (Objects().empty()) fail("", "the world database holds no world");
    for (size_t wi = 0; wi < Objects().size(); ++wi) {
        WorldAsset& world = *Objects()[wi];
        const int32_t worldId = static_cast<int32_t>(wi) + 1;
        // Ids must equal the position plus one, because ClampedWorld uses a clamped number
        // directly as an id.
        if (world.Id() != worldId)
            fail(world.Origin(), fmt::format("world {} stands at position {}: world ids run 1, 2, 3, ... in list order",
                                             world.Id(), worldId));
        if (wi == 0 && world.characters.size() < 4)
            fail(world.Origin(),
                 fmt::format("world 1 holds chapter lists for characters 0 to 3, not {}", world.characters.size()));
        if (world.characters.empty()) fail(world.Origin(), fmt::format("world {} holds no chapter list", worldId));
        for (size_t pi = 0; pi < world.characters.size(); ++pi) {
            auto& pair = world.characters[pi];
            // Each origin falls back to that of its parent, so a message still points near the
            // mistake when the inner item has none.
            const std::string pairOrigin = pair.origin.empty() ? world.Origin() : pair.origin;
            // Equal keys and positions let the lookups use one for the other.
            if (pair.characterId != static_cast<int32_t>(pi))
                fail(pairOrigin, fmt::format("world {}: the chapter list of character {} stands at position {}; "
                                             "the lists are keyed 0, 1, 2, ... in list order",
                                             worldId, pair.characterId, pi));
            if (pair.chapters.empty())
                fail(pairOrigin, fmt::format("world {}, character {}: the chapter list is empty", worldId, pi));
            for (size_t ci = 0; ci < pair.chapters.size(); ++ci) {
                auto& chapter = pair.chapters[ci];
                const std::string where = fmt::format("world {}, character {}, chapter {}", worldId, pi, ci);
                const std::string chapterOrigin = chapter.origin.empty() ? pairOrigin : chapter.origin;
                // Tested before the loop below, which fetches sixteen levels by index and
                // dereferences each one.
                if (!chapter.levels || chapter.levels->Count() != kLevelsPerChapter)
                    fail(chapterOrigin, fmt::format("{}: holds {} levels; every chapter holds sixteen", where,
                                                    chapter.levels ? chapter.levels->Count() : 0));
                for (int32_t li = 0; li < kLevelsPerChapter; ++li) {
                    LevelAsset& level = *chapter.levels->GetAtIndex(li);
                    const std::string levelOrigin = level.Origin().empty() ? chapterOrigin : level.Origin();
                    // Compares only the fields the content wrote, as marked in Written(). A level
                    // may leave its place out, but one that says chapter 2 while standing in
                    // chapter 1 is refused.
                    auto check = [&](unsigned bit, int32_t written, int32_t expected, const char* field) {
                        if ((level.Written() & bit) && written != expected)
                            fail(levelOrigin, fmt::format("{}, level {}: {} is {}, but the level stands at {} {}",
                                                          where, li + 1, field, written, field, expected));
                    };
                    check(LevelAsset::kId, level.Id(), li + 1, "id");
                    check(LevelAsset::kWorld, level.world, worldId, "world");
                    check(LevelAsset::kCharacter, level.character, static_cast<int32_t>(pi), "character");
                    check(LevelAsset::kChapter, level.chapter, static_cast<int32_t>(ci), "chapter");
                    // Position in the lists now decides, so fields left out get their values here.
                    // Locate and LevelUniversalId read them later.
                    level.SetId(li + 1);
                    level.world = worldId;
                    level.character = static_cast<int32_t>(pi);
                    level.chapter = static_cast<int32_t>(ci);
                    // A level without a scene name takes the one its PrefSufix() gives.
                    if (level.scene.name().empty()) level.scene.m_SceneName = level.PrefSufix();
                    if (level.challenges.size() != 3)
                        fail(levelOrigin, fmt::format("{}, level {}: has {} challenges; every level has three", where,
                                                      li + 1, level.challenges.size()));
                }
            }
        }
        // Neither front() nor the index can miss, since empty lists and short chapters have
        // already been refused.
        LevelAsset* first = world.characters.front().chapters.front().levels->GetAtIndex(0);
        if (!first->OverrideUnlock())
            fail(first->Origin().empty() ? world.Origin() : first->Origin(),
                 fmt::format("world {}, character 0, chapter 0, level 1: the first level of a world carries "
                             "overrideUnlock (it has no level before it)",
                             worldId));
    }
    // A second pass, so that each level database gets its OnLoaded call only after the whole tree
    // is checked and numbered.
    for (auto& world : Objects())
        for (auto& pair : world->characters)
            for (auto& chapter : pair.chapters) chapter.levels->OnLoaded();
}

// ---- Stepping ----

LevelAsset* WorldDatabaseExtensions::Next(const LevelAsset& level, Utilities::Chapter*& newChapter) {
    // Stays null for a step inside the chapter. It is set only when the step enters another
    // chapter, which tells the callers whose stars and character to check.
    newChapter = nullptr;
    const WorldDatabase::Place p = WorldDatabase::Locate(level);
    if (!p.chapter) return NullLevel();
    // Levels 1 to 15 step within the chapter; level 16 goes on to the code below.
    if (level.Id() + 1 <= kLevelsPerChapter) {
        LevelAsset* next = LevelOf(*p.chapter, level.Id() + 1);
        return next ? next : NullLevel();
    }
    auto& lists = p.world->characters;
    auto& chapters = lists[static_cast<size_t>(p.list)].chapters;
    // Takes the next chapter of the same list, or else the first chapter of the next list. Locks
    // are not considered, and the last chapter of a world has no successor.
    if (static_cast<size_t>(p.chapterIndex) + 1 < chapters.size())
        newChapter = &chapters[static_cast<size_t>(p.chapterIndex) + 1];
    else if (static_cast<size_t>(p.list) + 1 < lists.size() && !lists[static_cast<size_t>(p.list) + 1].chapters.empty())
        newChapter = &lists[static_cast<size_t>(p.list) + 1].chapters[0];
    LevelAsset* next = newChapter ? LevelOf(*newChapter, 1) : nullptr;
    return next ? next : NullLevel();
}

LevelAsset* WorldDatabaseExtensions::PeekNext(const LevelAsset& level) {
    Utilities::Chapter* chapter = nullptr;
    return Next(level, chapter);
}

LevelAsset* WorldDatabaseExtensions::PeekNext(const LevelAsset& level, bool& canUnlock) {
    Utilities::Chapter* chapter = nullptr;
    LevelAsset* next = Next(level, chapter);
    // The chapter's own conditions count only when the step enters a new one. Testing next first
    // also guards the call on it.
    canUnlock = next && next->CanBePlayed() && (!chapter || chapter->CanUnlock());
    return next;
}

LevelAsset* WorldDatabaseExtensions::PeekNext(const LevelAsset& level, bool& canBePlayed, bool& hasStars,
                                              bool& hasCharacter) {
    Utilities::Chapter* chapter = nullptr;
    LevelAsset* next = Next(level, chapter);
    // Collects the obstacles as bits: 1 for too few stars, 2 for a missing character, 4 for a
    // level that can't be played. A code of 5 makes hasStars and canBePlayed false and leaves
    // hasCharacter true.
    int code = 0;
    if (!next) {
        // With no next level all three bits are set, so every answer comes out false.
        code = 7;
    } else {
        if (chapter && !chapter->HasEnoughStars()) code |= 1;
        if (chapter && !chapter->HasRequiredCharacter()) code |= 2;
        if (!next->CanBePlayed()) code |= 4;
    }
    hasStars = !(code & 1);
    hasCharacter = !(code & 2);
    canBePlayed = !(code & 4);
    return next;
}

// The mirror of Next: from level 1 it goes to level 16 of the chapter before, or of the previous
// list's last chapter. At the first chapter of a world it logs and gives null.
LevelAsset* WorldDatabaseExtensions::PeekPrevious(const LevelAsset& level) {
    const WorldDatabase::Place p = WorldDatabase::Locate(level);
    if (!p.chapter) return NullLevel();
    if (level.Id() - 1 >= 1) {
        LevelAsset* previous = LevelOf(*p.chapter, level.Id() - 1);
        return previous ? previous : NullLevel();
    }
    auto& lists = p.world->characters;
    const Utilities::Chapter* chapter = nullptr;
    if (p.chapterIndex > 0)
        chapter = &lists[static_cast<size_t>(p.list)].chapters[static_cast<size_t>(p.chapterIndex) - 1];
    else if (p.list > 0 && !lists[static_cast<size_t>(p.list) - 1].chapters.empty())
        chapter = &lists[static_cast<size_t>(p.list) - 1].chapters.back();
    LevelAsset* previous = chapter ? LevelOf(*chapter, kLevelsPerChapter) : nullptr;
    return previous ? previous : NullLevel();
}
