#pragma once
// After a fatal hit: how far the finish was, a countdown to a restart from the start, and the offers
// to go back to the last checkpoint. A tap makes the countdown go faster; questions, videos and the
// share window hold it.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_events.h"

class DeathPanel : public engine::Component, public engine::widgets::PointerDownHandler {
public:
    engine::Ref<engine::widgets::Label> coinText;  ///< the price of a coin respawn

    bool StartBool() const { return startBool_; }
    void SetStartBool(bool v) { startBool_ = v; }

    void Death();
    void SetButtons(bool show);
    void DeathReset();
    void ShareDeath();

    void OnPointerDown(const engine::widgets::PointerEvent& e) override;

    static void Describe(engine::Type<DeathPanel>& t);

protected:
    bool startBool_ = true;
};
