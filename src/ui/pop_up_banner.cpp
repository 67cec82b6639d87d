/*
 * Plays the one-line banner as a single routine: Begin replaces the running sequence, and Show
 * ends in Reset, which takes the banner off the screen.
 */
#include "ui/pop_up_banner.h"

#include "engine/scene/object.h"
#include "ui/animations.h"

namespace Torvane::PopUpBanner {

void PopUpBanner::Begin() {
    // Without this stop, two sequences would write the scale together.
    StopAllRoutines();
    StartRoutine(Show());
}

void PopUpBanner::Reset() {
    StopAllRoutines();
    SetEnabled(false);
    if (obj) obj->SetEnabled(false);
}

engine::Routine PopUpBanner::Show() {
    auto scale = [this](glm::vec3 s) { transform().SetLocalScale(s); };
    co_await StartRoutine(Animations::VectorLerp(scale, glm::vec3(0), glm::vec3(1), 1, {}, 0, true));
    co_await engine::RealSeconds(visibleDuration);
    co_await StartRoutine(Animations::VectorLerp(scale, glm::vec3(1), glm::vec3(0)));
    Reset();
}

}  // namespace Torvane::PopUpBanner
