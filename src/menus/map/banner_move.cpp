/*
 * Turns stillness into a two-state cycle, advanced on each physics step. While the hub's state
 * allows it a timer fills, and a full timer puts the banners at the shown world's castle and marks
 * them open; losing the condition empties the timer and marks them closed. The animators then
 * follow that state. The static playerIsMoving is an input here and is only read.
 */
#include "menus/map/banner_move.h"

#include "menus/map/world_move.h"
#include "ui/menu_input.h"

void BannerMove::Describe(engine::Type<BannerMove>& t) {
    t.Field("bannerL", &BannerMove::bannerL)
        .Field("wm", &BannerMove::wm)
        .Field("bannerR", &BannerMove::bannerR)
        .Field("timeToOpen", &BannerMove::timeToOpen);
}

void BannerMove::OnFirstRun() {
    if (!wm) wm = WorldMove::Existing();
    for (auto [banner, a] : {std::pair{&bannerL, &animBannerL}, std::pair{&bannerR, &animBannerR}}) {
        if (!*banner) continue;
        *a = (*banner)->GetInChildren<engine::Animator>(true);
        (*banner)->SetActive(false);
    }
}

void BannerMove::OnPhysicsStep(float step) {
    // A step skipped here leaves the timer and the state as they were, so a blocked menu pauses
    // the countdown without folding the banners.
    if (MenuInput::StopAllInteraction() || !wm) return;
    World& w = wm->ActualWorld();
    canOpen = !playerIsMoving && !wm->isLookingLevels && wm->currentScreen == Telas::World && w.castleBannerPos;
    if (canOpen) {
        if (timer < timeToOpen) timer += step;
    } else {
        state = bannerState::closed;
        timer = 0;
    }
    // The state test makes the placing happen once per opening, not on every later step.
    if (timer >= timeToOpen && state == bannerState::closed) {
        transform().SetPosition(w.castleBannerPos->transform().Position());
        for (auto [banner, place] : {std::pair{&bannerL, &w.bannerPosLeft}, std::pair{&bannerR, &w.bannerPosRight}}) {
            if (!*banner) continue;
            if (*place)
                (*banner)->transform().SetPositionAndRotation((*place)->transform().Position(),
                                                              (*place)->transform().Rotation());
            (*banner)->SetActive(true);
        }
        state = bannerState::open;
    }
    if (bannerL && bannerR && bannerL->ActiveInHierarchy() && bannerR->ActiveInHierarchy()) {
        bool fold = state == bannerState::closed;
        if (animBannerL) animBannerL->SetBool("mudaBanner", fold);
        if (animBannerR) animBannerR->SetBool("mudaBanner", fold);
    }
}
