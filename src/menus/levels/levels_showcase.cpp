/*
 * Gives a showcase scene's buttons direct ways into the stage window. Levels are looked up by
 * number in world 1, while locked ones are reached through the icons of the scene's LevelBoard.
 * OpenLevel stands in for tapping an icon, and WinLevel writes a result into the record and then
 * shows it through OpenLevel.
 */
#include "menus/levels/levels_showcase.h"

#include <algorithm>

#include "core/level_asset.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/world_database.h"
#include "engine/scene/scene.h"
#include "menus/levels/level_board.h"
#include "menus/levels/level_script.h"
#include "menus/levels/stage_info_script.h"

void LevelsShowcase::Describe(engine::Type<LevelsShowcase>& t) {
    t.Operation("OpenLevel", &LevelsShowcase::OpenLevel);
    t.Operation("OpenLocked", &LevelsShowcase::OpenLocked);
    t.Operation("WinLevel", &LevelsShowcase::WinLevel);
    t.Operation("StoreTour", &LevelsShowcase::StoreTour);
}

void LevelsShowcase::OpenLevel(int32_t number) {
    LevelAsset* level = WorldDatabase::PeekLevelAt(1, number);
    StageInfoScript* window = StageInfoScript::Instance();
    if (!level || !window) return;
    // The same four fields that LevelScript::Enter sets, written before the window opens because
    // its arrows are worked out from them. No lock is checked on this way in.
    LevelScript::currentNumber = level->Id();
    LevelScript::currentWorld = level->ParentWorld();
    LevelScript::currentCharacter = level->ParentCharacter();
    LevelScript::currentChapter = level->ParentChapter();
    window->OpenStageInfo(level);
}

// The number counts from 1 through the board's icons, so 1 is Icons()[0]; numbers outside the list
// do nothing.
void LevelsShowcase::OpenLocked(int32_t number) {
    auto* board = engine::World::Current().FindOfType<LevelBoard>();
    if (!board || number < 1 || number > static_cast<int32_t>(board->Icons().size())) return;
    if (StageInfoScript* window = StageInfoScript::Instance(); window && window->IsOpen()) window->Close();
    LevelScript* icon = board->Icons()[static_cast<size_t>(number - 1)].Get();
    if (!icon) return;
    // Forces Enter into its locked branch. The icon stays marked this way until an unlock pass
    // evaluates it again, and a level whose character is not owned shows the pop-up instead.
    icon->isUnlocked = false;
    icon->VerifyCanEnterLevel();
}

void LevelsShowcase::WinLevel(int32_t number) {
    LevelAsset* level = WorldDatabase::PeekLevelAt(1, number);
    if (!level) return;
    level->SetStageComplete(1);
    for (int32_t i = 0; i < static_cast<int32_t>(level->Challenges().size()) && i < 3; ++i) {
        const ChallengeStruct& c = level->Challenges()[static_cast<size_t>(i)];
        // BEAT stores 1, COMBO its goal, and the other kinds three less than the goal but not
        // below 0: a goal of 30 stores 27, a goal of 2 stores 0.
        level->SetChallenge(i, c.Type == ChallengeType::BEAT    ? 1
                               : c.Type == ChallengeType::COMBO ? c.Goal
                                                                : std::max(0, c.Goal - 3));
    }
    level->SetHighScore(12480);
    level->SetDeaths(3);
    // Saved because LevelScript::Evaluate reloads the record from the preferences at the next
    // pass.
    level->SaveDataToPrefs();
    OpenLevel(number);
}

void LevelsShowcase::StoreTour() {
    // Both values are written before the load is requested, so the reloaded scene finds them.
    Ledgerwick::PlayerPrefs::SetInt(PrefKeys::TDM_FIRSTACCESS, 2);
    Ledgerwick::PlayerPrefs::SetInt(PrefKeys::TDM_SECONDACCESS, 2);
    if (engine::Scene* scene = object().GetScene()) engine::World::Current().LoadSceneAsync(scene->Name());
}
