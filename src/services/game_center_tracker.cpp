/*
 * Subscribes to three game events and works out from the saved state which achievements they have
 * earned. A finished level rechecks the star achievements, then sends achievements and leaderboard
 * scores; a purchase or a first use counts characters and queues the matching achievements. The
 * handlers recount everything instead of keeping running counts, so the saved state must be up to
 * date before an event is raised. Each subscription has a flag and an id, which OnDestroy uses to
 * take it back.
 */
#include "services/game_center_tracker.h"

#include <fmt/format.h>

#include <functional>

#include "core/character_database.h"
#include "core/extension_methods.h"
#include "core/inventory_script.h"
#include "core/level_asset.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/world_database.h"
#include "engine/core/log.h"
#include "level/hud/victory_control.h"
#include "level/knight/player_script.h"
#include "services/game_center_manager.h"
#include "services/game_center_register_control.h"

namespace {

using Ledgerwick::PlayerPrefs;

// Takes the short name and looks up the service's identifier; the manager's own method expects the
// identifier itself.
void Queue(float value, const std::string& name) {
    GameCenterManager::Instance().SubmitAchievement(value, GameCenterIds::Achievement(name));
}
void Reveal(const std::string& name) {
    GameCenterManager::Instance().RevealAchievement(GameCenterIds::Achievement(name));
}

/// Every level of world 1's chapters of one character key meets the test; false when there are none.
bool EveryLevelOfWorldOne(int32_t key, const std::function<bool(LevelAsset&)>& test) {
    WorldAsset* world = nullptr;
    for (WorldAsset* w : WorldDatabase::GetWorldAssets())
        if (w && w->Id() == 1) world = w;
    // The key may have no chapters in this world; the pointer stays null or the lookup fails, and
    // the answer is then false.
    std::vector<Utilities::Chapter>* chapters = nullptr;
    if (!world || !world->TryGetValue(key, chapters) || !chapters) return false;
    // Without this flag a character with no levels would pass the test by default and unlock its
    // achievements.
    bool any = false;
    for (const Utilities::Chapter& chapter : *chapters) {
        if (!chapter.Levels()) continue;
        for (const auto& level : chapter.Levels()->Objects()) {
            if (!level) continue;
            any = true;
            if (!test(*level)) return false;
        }
    }
    return any;
}

// Indexed by the number of characters, from 2 to 4. The first two entries only pad the array, and
// the loops that use it must stop at 4.
constexpr const char* kCountWords[] = {"", "", "two", "three", "four"};

}  // namespace

void GameCenterTracker::OnFirstRun() {
    // An instance that is removing itself must not subscribe, or the events would be handled
    // twice.
    if (RemovingSelf()) return;
    const int count = CharacterDatabase::GetAssetCount();
    if (!onLevelFinishedSubscribed) {
        levelFinishedId_ = VictoryControl::OnLevelFinished.Add(this, &GameCenterTracker::LevelFinished);
        onLevelFinishedSubscribed = true;
    }
    bool someNotOwned = false, someNotUsed = false;
    // Index 0 is left out here and in the counts below, so with five characters the indexes 1 to 4
    // are checked.
    for (int i = 1; i < count; ++i) {
        if (!InventoryScript::WasCharBought(i)) someNotOwned = true;
        if (!CheckCharacterUse(i)) someNotUsed = true;
    }
    // Purchases are listened for only while a character is still to be bought; first uses follow
    // the same rule below.
    if (someNotOwned && !onCharacterBuySubscribed) {
        characterBuyId_ = InventoryScript::OnCharacterBuy.Add(this, &GameCenterTracker::CharacterBought);
        onCharacterBuySubscribed = true;
    }
    if (someNotUsed && !onCharacterFirstUseSubscribed) {
        firstUseId_ = PlayerScript::OnCharacterFirstUse.Add(this, &GameCenterTracker::CharacterFirstUse);
        onCharacterFirstUseSubscribed = true;
    }
}

// The flags guard the removals, since an id is meaningful only after its Add. Clearing them makes
// a second call do nothing.
void GameCenterTracker::OnDestroy() {
    if (onLevelFinishedSubscribed) VictoryControl::OnLevelFinished.Remove(levelFinishedId_);
    if (onCharacterBuySubscribed) InventoryScript::OnCharacterBuy.Remove(characterBuyId_);
    if (onCharacterFirstUseSubscribed) PlayerScript::OnCharacterFirstUse.Remove(firstUseId_);
    onLevelFinishedSubscribed = onCharacterBuySubscribed = onCharacterFirstUseSubscribed = false;
}

// An index outside 1 to 4 logs a warning and counts as not used. A flag that was never saved reads
// as 0, also not used.
bool GameCenterTracker::CheckCharacterUse(int index) {
    const std::string* key = nullptr;
    switch (index) {
        case 1:
            key = &PrefKeys::CHAR_USE_BLACKKNIGHT;
            break;
        case 2:
            key = &PrefKeys::CHAR_USE_JESTER;
            break;
        case 3:
            key = &PrefKeys::CHAR_USE_IRONJESTER;
            break;
        case 4:
            key = &PrefKeys::CHAR_USE_CHUBBYKNIGHT;
            break;
        default:
            engine::Warn("Counting is out of reach");
            return false;
    }
    return PlayerPrefs::GetInt(*key, 0) == 1;
}

void GameCenterTracker::STAR_FINISH_FIRSTLVL() {
    LevelAsset* first = WorldDatabase::PeekLevelAt(1, 0, 0, 1);
    // A level that cannot be found queues nothing, the same as one not yet completed.
    if (first && first->StageComplete() > 0) Queue(1, "first_level");
}

void GameCenterTracker::STAR_ONESTAR_CHAR(int32_t key) {
    if (EveryLevelOfWorldOne(key, [](LevelAsset& l) { return l.Stars() >= 1; }))
        Queue(1, fmt::format("one_star_char{}", key));
}

void GameCenterTracker::STAR_ALLSTAR_CHAR(int32_t key) {
    if (EveryLevelOfWorldOne(key, [](LevelAsset& l) { return l.Stars() == 3; }))
        Queue(1, fmt::format("three_stars_char{}", key));
}

// The three numbered achievements get the plain count. The last gets a share of all levels: 30 of
// 120 gives 0.25, and only three stars on every level gives 1.
void GameCenterTracker::STAR_TRISTARLVLS(int32_t count) {
    for (int i = 1; i <= 3; ++i) Queue(static_cast<float>(count), fmt::format("three_star_levels_{}", i));
    Queue(ExtensionMethods::Perc01(static_cast<float>(WorldDatabase::GetTotalLevelCount()), static_cast<float>(count)),
          "three_star_share");
}

// The finished level itself is not looked at; all achievements are recomputed from the stored
// stars. Queuing must come before each report, or the new values would wait for the next finished
// level.
void GameCenterTracker::LevelFinished(LevelAsset&) {
    STAR_FINISH_FIRSTLVL();
    for (int32_t key = 0; key <= 3; ++key) STAR_ONESTAR_CHAR(key);
    for (int32_t key = 0; key <= 3; ++key) STAR_ALLSTAR_CHAR(key);
    int32_t threeStars = 0;
    WorldDatabase::ForEachLevel([&](LevelAsset& l) {
        if (l.Stars() == 3) ++threeStars;
    });
    STAR_TRISTARLVLS(threeStars);
    GameCenterManager& gc = GameCenterManager::Instance();
    gc.ReportAchievements();
    GameCenterRegisterControl::SubmitLeaderboards();
    gc.ReportLeaderboards();
}

void GameCenterTracker::CharacterBought(Characters character) {
    const int count = CharacterDatabase::GetAssetCount();
    int owned = 0;
    for (int i = 1; i < count; ++i)
        if (InventoryScript::WasCharBought(i)) ++owned;
    // Owning three characters queues "two" and "three" and reveals the matching chars_used
    // achievements. Owning one queues nothing, and more than four adds nothing.
    for (int n = 2; n <= 4 && n <= owned; ++n) {
        Queue(1, fmt::format("chars_owned_{}", kCountWords[n]));
        // Called on each pass, but entries whose request is still out are skipped, so a pass does
        // not send the earlier ones twice.
        GameCenterManager::Instance().ReportAchievements();
        Reveal(fmt::format("chars_used_{}", kCountWords[n]));
    }
    // Translates the character into the key used in the achievement names. Any character not
    // listed keeps -1 and reveals nothing.
    int32_t key = -1;
    if (character == IronJester) key = 3;
    if (character == Jester) key = 2;
    if (character == BlackKnight) key = 1;
    if (key > 0) {
        Reveal(fmt::format("one_star_char{}", key));
        Reveal(fmt::format("three_stars_char{}", key));
    }
}

void GameCenterTracker::CharacterFirstUse(Characters) {
    const int count = CharacterDatabase::GetAssetCount();
    int used = 0;
    for (int i = 1; i < count; ++i)
        if (CheckCharacterUse(i)) ++used;
    // Every step up to the current count is queued again, so one missed earlier is made up: with
    // three used, both "two" and "three" go out.
    for (int n = 2; n <= 4 && n <= used; ++n) {
        Queue(1, fmt::format("chars_used_{}", kCountWords[n]));
        GameCenterManager::Instance().ReportAchievements();
    }
}
