/*
 * Switches the "Fade" flag on the level icons of the hub's current world, spread over frames by a
 * routine when showing and all at once when hiding. Both directions look the world up through
 * Shown and share one routine handle, so a new request ends the fade still running.
 */
#include "menus/map/icon_script.h"

#include "engine/animation/animator.h"
#include "menus/levels/level_script.h"
#include "menus/map/world_move.h"
#include "ui/multipage_window.h"

namespace {

// Also on the icons of the pages not shown now: each pops in when its page is turned to (set only on
// the active ones, the later chapters' icons stayed hidden for good).
void SetFade(const engine::Ref<LevelScript>& icon, bool on) {
    if (!icon) return;
    if (auto* a = icon->object().GetInChildren<engine::Animator>(true)) a->SetBool("Fade", on);
}

}  // namespace

void IconScript::Describe(engine::Type<IconScript>& t) {
    t.Field("wm", &IconScript::wm).Operation("Show", &IconScript::Show).Operation("Hide", &IconScript::Hide);
}

World* IconScript::Shown() {
    WorldMove* hub = wm ? wm.Get() : WorldMove::Existing();
    if (!hub || hub->worldIndex < 0 || hub->worldIndex >= static_cast<int32_t>(hub->worlds.size())) return nullptr;
    return &hub->worlds[static_cast<size_t>(hub->worldIndex)];
}

void IconScript::Show() {
    World* w = Shown();
    if (!w) return;
    WorldMove* hub = wm ? wm.Get() : WorldMove::Existing();
    // World 0 is exempt from this test; the others fade in only while their stages object is
    // active.
    if (hub->worldIndex > 0 && (!w->allStages || !w->allStages->ActiveInHierarchy())) return;
    StopRoutine(fading_);
    fading_ = StartRoutine(FadeIn());
}

engine::Routine IconScript::FadeIn() {
    for (size_t i = 0;; ++i) {
        // Looked up again after each wait, because the hub or its world may have changed between
        // frames.
        World* w = Shown();
        if (!w || i >= w->stage.size()) co_return;
        // With 40 icons, 0 to 15 take one frame each, then the pager and icons 16 to 39 come
        // together. With 16 or fewer the loop ends before this branch.
        if (i == kIconsOneByOne) {
            if (w->paginator) w->paginator->object().SetActive(true);
            for (size_t j = i; j < w->stage.size(); ++j) SetFade(w->stage[j], true);
            co_return;
        }
        SetFade(w->stage[i], true);
        co_await engine::EndOfFrame();
    }
}

void IconScript::Hide() {
    StopRoutine(fading_);
    World* w = Shown();
    if (!w || !w->paginator) return;
    w->paginator->object().SetActive(false);
    for (auto& icon : w->stage) SetFade(icon, false);
}
