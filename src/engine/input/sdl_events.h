#pragma once
// The window's events: touches, the mouse as a finger, the left and right arrows as two more fingers
// (held at mid-height, 5% in from each edge), keys, typed text, minimising (the application's pause),
// focus, closing (which SIGINT and SIGTERM also mean), the gyroscope and gamepads.
#include "engine/engine.h"

namespace engine {

class SdlEvents : public System {
public:
    SdlEvents();
    ~SdlEvents() override;
    void PlatformEvents() override;
    /// Pixels of the drawable area; set by the window's owner and on resizing.
    static void SetScreenSize(int width, int height);
    static int ScreenWidth();
    static int ScreenHeight();

private:
    void OpenSensors();
    bool sensorsChecked_ = false;
    void* gyro_ = nullptr;
};

}  // namespace engine
