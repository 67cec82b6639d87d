/*
 * Works out afresh each frame, from the hub's chapter index and the shown world's page count,
 * which arrows and bullets are visible.
 */
#include "menus/map/chapter_arrows.h"

#include "menus/map/world_move.h"
#include "ui/menu_input.h"
#include "ui/multipage_window.h"

void ChapterArrows::Describe(engine::Type<ChapterArrows>& t) {
    t.Field("wm", &ChapterArrows::wm).Field("prev", &ChapterArrows::prev).Field("next", &ChapterArrows::next);
    t.Field("bullets", &ChapterArrows::bullets);
}

void ChapterArrows::OnFrame(float) {
    WorldMove* hub = wm ? wm.Get() : WorldMove::Existing();
    bool before = false, after = false;
    const bool paged = hub && hub->isLookingLevels && hub->ActualWorld().paginator;
    // Bullets ignore blocked interaction, so they stay while the arrows hide.
    if (bullets && bullets->ActiveSelf() != paged) bullets->SetActive(paged);
    if (hub && hub->isLookingLevels && !MenuInput::StopAllInteraction()) {
        const World& w = hub->ActualWorld();
        // With 6 chapters, index 0 shows only next, index 5 only prev, and 1 to 4 both.
        const int32_t chapters = w.paginator ? w.paginator->PagesLength() : static_cast<int32_t>(w.chapterPivot.size());
        before = hub->chapterIndex > 0;
        after = hub->chapterIndex < chapters - 1;
    }
    if (prev && prev->ActiveSelf() != before) prev->SetActive(before);
    if (next && next->ActiveSelf() != after) next->SetActive(after);
}
