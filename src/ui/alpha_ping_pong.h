#pragma once
// A graphic's alpha rising and falling on game time, stepped with physics: 0 → 1 → 0 every 2 / speed s.
#include "engine/core/color.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/graphic.h"

class AlphaPingPong : public engine::Component {
public:
    engine::Ref<engine::widgets::Graphic> component;
    float speed = 0.5f;

    static void Describe(engine::Type<AlphaPingPong>& t) {
        t.Field("component", &AlphaPingPong::component);
        t.Field("speed", &AlphaPingPong::speed);
    }

protected:
    void OnFirstRun() override;
    void OnPhysicsStep(float step) override;
    void OnDisable() override;

private:
    engine::Color c;
    float timer = 0;  ///< game seconds
};
