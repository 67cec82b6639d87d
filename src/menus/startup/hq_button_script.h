#pragma once
// The intro's skip control: a first tap shows the hint for 2 s, a second tap within them goes to the
// world map. The end of the intro goes there too, a second later.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/pointer_events.h"

class HQButtonScript : public engine::Component, public engine::widgets::PointerDownHandler {
public:
    static constexpr float kTapWindow = 2.0f;  ///< game seconds

    /// The hint shown after the first tap.
    engine::Ref<engine::Object> HqText;
    engine::RoutineHandle hq;
    int taps = 0;

    static void Describe(engine::Type<HQButtonScript>& t);
    void OnFirstRun() override;
    /// A press on the tap area.
    void OnPointerDown();
    void OnPointerDown(const engine::widgets::PointerEvent&) override { OnPointerDown(); }
    /// Bound to the end of the intro.
    void NextScene();

private:
    engine::Routine HqButton();
    engine::Routine NextSceneRoutine();
    void ShowHint(bool shown);
};
