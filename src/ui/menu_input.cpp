#include "ui/menu_input.h"

#include "engine/time/time.h"

bool MenuInput::StopAllInteraction() {
    if (releasePending_ && engine::Time::GameTime() >= releaseAt_) {
        releasePending_ = false;
        blocked_ = false;
    }
    return blocked_;
}

void MenuInput::SetStopAllInteraction(bool value) {
    if (value) {
        blocked_ = true;
        releasePending_ = false;
    } else {
        releasePending_ = true;
        releaseAt_ = engine::Time::GameTime() + kReleaseDelay;
    }
    if (OnStopInteractons.ListenerCount() > 0) OnStopInteractons.Raise(value);
}
