/*
 * Runs the map's level icons and decides which of them are open. A StarCounter pass first shows or
 * hides chapters by stars and owned characters, then steps through the hub's icons, having each
 * one evaluate its record and then unlock or lock itself. Entering an icon stores its ids in the
 * static current fields and opens the stage window in its normal or locked layout, by the state
 * the pass left behind. ChapterLock keeps a separate flag, worked out whenever it is enabled.
 */
#include "menus/levels/level_script.h"

#include <fmt/format.h>

#include "core/current_stars.h"
#include "core/inventory_script.h"
#include "core/level_asset.h"
#include "core/pref_keys.h"
#include "core/world_database.h"
#include "engine/core/log.h"
#include "menus/levels/stage_info_script.h"
#include "menus/map/world_move.h"
#include "menus/startup/load_script.h"
#include "ui/menu_input.h"
#include "ui/pop_up.h"

namespace {
constexpr double kIconStep = 0.01;   ///< game seconds between two icons of the pass
constexpr double kWorldStep = 0.05;  ///< game seconds after a world's last icon
}  // namespace

// ---- LevelScript ----

void LevelScript::Describe(engine::Type<LevelScript>& t) {
    t.Field("badgeImage", &LevelScript::badgeImage);
    t.Field("numberImage", &LevelScript::numberImage);
    t.Field("starsIcon", &LevelScript::starsIcon);
    t.Field("stageNumber", &LevelScript::stageNumber);
    t.Field("world", &LevelScript::world);
    t.Field("chapter", &LevelScript::chapter);
    t.Field("character", &LevelScript::character);
    t.Field("isTutorial", &LevelScript::isTutorial);
    t.Operation("Interact", &LevelScript::Interact);
    t.Operation("Enter", &LevelScript::Enter);
}

// An icon without a record, such as the tutorial's, answers false here and in isBonus.
bool LevelScript::overrideUnlock() const { return level && level->OverrideUnlock(); }
bool LevelScript::isBonus() const { return level && level->IsBonus(); }

void LevelScript::OnCreate() {
    if (isTutorial) {
        level = nullptr;
        return;
    }
    // Icons made by LevelBoard arrive with their record set. For others the record is looked up by
    // the four ids, and an icon that still finds none throws instead of staying on the map empty.
    if (!level) {
        engine::Error("Level {} is empty!", stageNumber);
        level = WorldDatabase::PeekLevelAt(world, character, chapter, stageNumber);
        if (!level)
            throw std::runtime_error(fmt::format("no level record at world {} character {} chapter {} level {}", world,
                                                 character, chapter, stageNumber));
    }
    level->LoadDataFromPrefs();
    canBeUnlocked = InventoryScript::WasCharBought(level->RequiredCharacter());
}

void LevelScript::Interact() {
    if (MenuInput::StopAllInteraction()) return;
    Enter();
}

void LevelScript::VerifyCanEnterLevel() { Enter(); }

// Three outcomes follow for a level icon: a pop-up when the required character is not owned, the
// normal window when the icon is unlocked, and the locked window with a reason otherwise. The
// tutorial icon skips all of this and loads at once.
void LevelScript::Enter() {
    if (isTutorial) {
        LoadScript::LoadTutorial();
        return;
    }
    if (!level) return;
    // Written before any lock check, because the stage window works out its arrows from these
    // fields in the locked layout too.
    currentNumber = stageNumber;
    currentChapter = level->ParentChapter();
    currentCharacter = level->ParentCharacter();
    currentWorld = level->ParentWorld();
    if (!canBeUnlocked) {
        PopUp::Display("LOCKED LEVEL!", "This level is locked for now, no trespassing!", {});
        return;
    }
    StageInfoScript* window = StageInfoScript::Instance();
    if (!window) return;
    if (isUnlocked) {
        window->OpenStageInfo(level);
        return;
    }
    const char* why = level->IsBonus() ? "To play this BONUS LEVEL, get 3 stars in the previous 3 levels!"
                                       : "To play this LEVEL, complete the previous one!";
    // The number the icon shows, counted through the character's chapters.
    window->OpenStageInfo(level, fmt::format("<align=center>LEVEL {} LOCKED!</align>\n\n{}",
                                             WorldDatabaseExtensions::CharacterChapterId(*level), why));
}

// Reloads the record first, so results saved since the last pass are seen. An incomplete level
// returns early and leaves stars and the marks untouched.
void LevelScript::Evaluate() {
    if (isTutorial || !level) return;
    level->LoadDataFromPrefs();
    if (!level->IsComplete()) return;
    stars = level->Stars();
    // Two stars switch on marks 0 and 1. The loop only switches marks on, and its second bound
    // covers an icon with fewer marks than stars.
    for (int32_t i = 0; i < stars && i < static_cast<int32_t>(starsIcon.size()); ++i)
        if (starsIcon[static_cast<size_t>(i)]) starsIcon[static_cast<size_t>(i)]->SetActive(true);
}

// Hides the digits listed in numberImage and puts the given picture on the badge; a null picture
// clears the badge's sprite.
void LevelScript::Lock(std::shared_ptr<engine::render::Sprite> picture) {
    for (auto& digit : numberImage)
        if (digit) digit->object().SetActive(false);
    if (badgeImage) badgeImage->sprite = std::move(picture);
    isUnlocked = false;
}

// Does not touch the badge: the pass sets the open picture just before it calls this.
void LevelScript::Unlock() {
    if (level) engine::Info("is unlocking {}", level->ToString());
    isUnlocked = true;
    for (auto& digit : numberImage)
        if (digit) digit->object().SetActive(true);
}

// ---- The map's chapters ----

void Row::Describe(engine::Type<Row>& t) {
    t.Field("levels", &Row::levels);
    t.Field("bonus", &Row::bonus);
}

void Chapter::Describe(engine::Type<Chapter>& t) {
    t.Field("neededStars", &Chapter::neededStars);
    t.Field("chapterLock", &Chapter::chapterLock);
    t.Field("rows", &Chapter::rows);
}

void Mundo::Describe(engine::Type<Mundo>& t) { t.Field("capitulos", &Mundo::capitulos); }

// ---- StarCounter ----

void StarCounter::Describe(engine::Type<StarCounter>& t) {
    t.Field("allStages", &StarCounter::allStages);
    t.Field("wm", &StarCounter::wm);
    t.Field("Icons", &StarCounter::Icons);
    t.Operation("EvaluateStages", &StarCounter::EvaluateStages);
}

// Stopping the old pass first keeps two passes from stepping through the icons together, and the
// new one counts its unlocked levels from zero.
void StarCounter::EvaluateStages() {
    StopRoutine(pass_);
    pass_ = StartRoutine(Pass());
}

// The padlock and the icons are opposites: a locked chapter shows just the padlock over its page,
// an open one just the icons.
void StarCounter::ShowChapter(Chapter& chapter, bool locked) {
    if (chapter.chapterLock) chapter.chapterLock->SetActive(locked);
    for (Row& row : chapter.rows) {
        if (row.bonus) row.bonus->SetActive(!locked);
        for (auto& icon : row.levels)
            if (icon) icon->SetActive(!locked);
    }
}

// The chapters are settled in one go before the first wait; the icons follow one at a time, spread
// over game time.
engine::Routine StarCounter::Pass() {
    int32_t unlocked = 0;
    const int32_t lifetimeStars = CurrentStars::Stars();
    for (Mundo& world : allStages)
        for (Chapter& chapter : world.capitulos) {
            // The first level's icon stands for the whole chapter when asking whether the needed
            // character is owned.
            LevelScript* first = nullptr;
            if (!chapter.rows.empty() && !chapter.rows.front().levels.empty() && chapter.rows.front().levels.front())
                first = chapter.rows.front().levels.front()->Get<LevelScript>();
            // The character test comes before the stars. With neededStars 20, 19 stars lock the
            // chapter and 20 open it. An open chapter without a padlock is left as it is.
            if (first && !first->canBeUnlocked)
                ShowChapter(chapter, true);
            else if (lifetimeStars < chapter.neededStars)
                ShowChapter(chapter, true);
            else if (chapter.chapterLock)
                ShowChapter(chapter, false);
        }

    if (wm) {
        // A copy: the hub's worlds may be rewritten while the pass waits.
        const size_t worldCount = wm->worlds.size();
        for (size_t w = 0; w < worldCount; ++w) {
            // Checked again for each world, because the hub or its list can have changed during
            // the waits.
            if (!wm || w >= wm->worlds.size() || !wm->worlds[w].allStages) break;
            // The icons are copied for the same reason: replacing the hub's list during a wait
            // would otherwise pull it from under the loop.
            const std::vector<engine::Ref<LevelScript>> icons = wm->worlds[w].stage;
            for (size_t s = 0; s < icons.size(); ++s) {
                LevelScript* icon = icons[s].Get();
                if (icon) {
                    icon->Evaluate();
                    LevelAsset* level = icon->Level();
                    // All three are needed: the character owned, a record present, and the record
                    // itself saying it can be played.
                    if (icon->canBeUnlocked && level && level->CanBePlayed()) {
                        // The badge follows the place in the row: icons 0 to 3 take pictures 0 to
                        // 3 and icon 4 starts again at 0.
                        if (icon->badgeImage && Icons) icon->badgeImage->sprite = Icons->GetAt(static_cast<int>(s % 4));
                        icon->Unlock();
                        ++unlocked;
                    } else {
                        icon->Lock(Icons ? Icons->GetAt(4) : nullptr);
                    }
                }
                co_await engine::GameSeconds(kIconStep);
            }
            co_await engine::GameSeconds(kWorldStep);
        }
    }
    // Stored only when the pass runs to its end; a pass stopped by EvaluateStages leaves the
    // earlier count in place. Without a hub the count is 0.
    PrefKeys::SetLevelsUnlocked(unlocked);
}

// ---- ChapterLock ----

void ChapterLock::Describe(engine::Type<ChapterLock>& t) {
    t.Field("lockType", &ChapterLock::lockType);
    t.Field("number", &ChapterLock::number);
}

// The comparison with stars includes the limit: number 30 opens at exactly 30. The flag is not
// updated between calls, so a change in stars shows at the next enable or Verify.
void ChapterLock::Verify() {
    switch (lockType) {
        case 0:
            isUnlocked = CurrentStars::Stars() >= number;
            break;
        case 1:
            isUnlocked = InventoryScript::WasCharBought(number);
            break;
        default:
            isUnlocked = false;
            break;
    }
}
