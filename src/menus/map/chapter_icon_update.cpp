/*
 * Maps the hub's chapter index to one of four portraits each frame and hides the others; with no
 * hub the portraits stay as they are.
 */
#include "menus/map/chapter_icon_update.h"

#include "menus/map/world_move.h"

void ChapterIconUpdate::Describe(engine::Type<ChapterIconUpdate>& t) {
    t.Field("worldMoveScript", &ChapterIconUpdate::worldMoveScript)
        .Field("knight", &ChapterIconUpdate::knight)
        .Field("blackKnight", &ChapterIconUpdate::blackKnight)
        .Field("jester", &ChapterIconUpdate::jester)
        .Field("ironJester", &ChapterIconUpdate::ironJester);
}

void ChapterIconUpdate::OnFrame(float) {
    WorldMove* hub = worldMoveScript ? worldMoveScript.Get() : WorldMove::Existing();
    if (!hub) return;
    // The Knight's three chapters come first, then one each.
    engine::Ref<engine::Object>* shown = nullptr;
    switch (hub->chapterIndex) {
        case 0:
        case 1:
        case 2:
            shown = &knight;
            break;
        case 3:
            shown = &blackKnight;
            break;
        case 4:
            shown = &jester;
            break;
        case 5:
            shown = &ironJester;
            break;
        // Any index outside 0 to 5 leaves shown null, which hides all four portraits.
        default:
            break;
    }
    // The comparison is between field addresses: for chapter 4 only the address of jester equals
    // shown. SetActive runs only when the visibility really changes.
    for (auto* icon : {&knight, &blackKnight, &jester, &ironJester})
        if (*icon && (*icon)->ActiveSelf() != (icon == shown)) (*icon)->SetActive(icon == shown);
}
