#include "ui/menu_input.h"

#include "engine/time/time.h"

bool MenuInput::StopAllInteraction() {
    if (releasePending_ && engine::Time::GameTime() >= releaseAt_) {
        releasePending_ = false;
        blocked_ = pendingValue_;
    }
    return blocked_;
}

void MenuInput::SetStopAllInteraction(bool value) {
    if (value) {
        blocked_ = true;
        releasePending_ = false;
    } else {
        WaitToChangeInteraction(false);
    }
    if (OnStopInteractons.ListenerCount() > 0) OnStopInteractons.Raise(value);
}

void MenuInput::WaitToChangeInteraction(bool value) {
    releasePending_ = true;
    pendingValue_ = value;
    releaseAt_ = engine::Time::GameTime() + kReleaseDelay;
}
