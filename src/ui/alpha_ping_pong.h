#pragma once
// An element's alpha rising and falling on game time, stepped with physics: 0 → 1 → 0 every 2 / speed s.
// Any drawable that the colour operations handle: interface graphics, sprites, 3D text, materials.
#include "engine/core/color.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class AlphaPingPong : public engine::Component {
public:
    /// The element whose colour pulses: the first of its components with a colour.
    engine::Ref<engine::Object> component;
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
    engine::Ref<engine::Component> colored_;
    engine::Color c;
    float timer = 0;  ///< game seconds
};
