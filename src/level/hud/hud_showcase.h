#pragma once
// The HUD's showcase scene: tabs that put the HUD into each of its states (ready to run, running with
// power-ups slotted and Slow on, dead, paused, counting down to resume, sharing), for looking at them
// on any screen shape without playing a level.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class PowerUpManager;
class DeathPanel;
class MinimapControl;
class ScreenCapture;

class HudShowcase : public engine::Component {
public:
    engine::Ref<engine::Object> hud;
    engine::Ref<PowerUpManager> powerUps;
    engine::Ref<ScreenCapture> snapshot;

    void Ready();
    void Run();
    void Dead();
    void Paused();
    void Countdown();
    void Share();

    static void Describe(engine::Type<HudShowcase>& t);

protected:
    void OnFirstRun() override;

private:
    void Show(const char* path, bool on);
    void Reset();
};
