/*
 * Makes the chosen level current on creation, then runs one timed routine on the first run. The
 * routine feeds the combo counter, shows the king and the balloon, and ends by handing a filled-in
 * RunResults to the victory control. Stage pieces left unset are skipped, and the timing still
 * holds.
 */
#include "level/hud/victory_showcase.h"

#include "core/world_database.h"
#include "level/hud/balloon_script.h"
#include "level/hud/combo_counter.h"
#include "level/hud/king_control.h"
#include "level/hud/victory_control.h"

void VictoryShowcase::Describe(engine::Type<VictoryShowcase>& t) {
    t.Field("world", &VictoryShowcase::world);
    t.Field("character", &VictoryShowcase::character);
    t.Field("chapter", &VictoryShowcase::chapter);
    t.Field("level", &VictoryShowcase::level);
    t.Field("pickups", &VictoryShowcase::pickups);
    t.Field("finishAt", &VictoryShowcase::finishAt);
    t.Field("playTime", &VictoryShowcase::playTime);
    t.Field("stops", &VictoryShowcase::stops);
    t.Field("combos", &VictoryShowcase::combos);
    t.Field("victory", &VictoryShowcase::victory);
    t.Field("combo", &VictoryShowcase::combo);
    t.Field("king", &VictoryShowcase::king);
    t.Field("balloon", &VictoryShowcase::balloon);
    t.Field("challenges", &VictoryShowcase::challenges);
    t.Field("pickupObjects", &VictoryShowcase::pickupObjects);
    // The level must be current before the victory and the board look for it.
    t.Order(-50);
}

void VictoryShowcase::OnCreate() {
    // A lookup that finds nothing leaves the current level as it was.
    if (LevelAsset* l = WorldDatabase::PeekLevelAt(world, character, chapter, level)) WorldDatabase::SetCurrentLevel(l);
}

void VictoryShowcase::OnFirstRun() { StartRoutine(Play()); }

engine::Routine VictoryShowcase::Play() {
    co_await engine::GameSeconds(0.3);
    for (int i = 0; i < pickups; ++i) {
        if (combo) {
            // Pickups past the end of the list, or with an empty slot, use this component's own
            // object, so Combo is still called once per pickup.
            if (i < static_cast<int>(pickupObjects.size()) && pickupObjects[static_cast<size_t>(i)])
                combo->Combo(*pickupObjects[static_cast<size_t>(i)]);
            else
                combo->Combo(object());
        }
        co_await engine::GameSeconds(0.12);
    }
    if (king) king->ShowKing(KingMood::Combo);
    if (balloon) balloon->SaySentence(SentenceType::Combo);
    co_await engine::GameSeconds(2.0);
    if (king) {
        king->HideKing();
        king->wasDead = true;
        king->ShowAdviceKing();
    }
    // The 2.3 is the 0.3 and 2.0 waited above, so change them together. With 5 pickups and
    // finishAt 5 this waits 2.1 seconds; finishAt must be at least 2.9 there.
    co_await engine::GameSeconds(finishAt - 2.3 - 0.12 * pickups);
    if (king) king->HideAdviceKing();
    if (challenges && challenges->GameChallengesParent) challenges->GameChallengesParent->SetActive(false);
    if (king) king->ShowKing(KingMood::Victory);
    if (balloon) balloon->SaySentence(SentenceType::Win);
    if (victory) {
        RunResults run;
        run.playTime = playTime;
        run.stops = stops;
        run.combos = combos;
        // Relies on combos being longest first: 7, 4, 2 gives 7. front() is not allowed on an
        // empty list.
        run.highCombo = combos.empty() ? 0 : combos.front();
        victory->FinishLevel(run);
    }
}
