/*
 * Chooses a transform setter at creation and passes it an interpolated vector on each physics
 * step.
 */
#include "ui/curve_animation.h"

#include <algorithm>

#include "engine/time/time.h"

void CurveAnimation::OnCreate() {
    // Chosen once, so a later change of `_type` has no effect. An unknown type leaves `action`
    // empty and the steps do nothing.
    switch (_type) {
        case 0:
            action = [this](glm::vec3 v) { transform().SetLocalPosition(v); };
            break;
        case 1:
            action = [this](glm::vec3 v) { transform().SetLocalEulerAngles(v); };
            break;
        case 2:
            action = [this](glm::vec3 v) { transform().SetLocalScale(v); };
            break;
        case 3:
            action = [this](glm::vec3 v) { transform().SetPosition(v); };
            break;
        default:
            break;
    }
}

void CurveAnimation::OnEnable() {
    if (_duration <= 0) SetEnabled(false);
}

void CurveAnimation::OnPhysicsStep(float) {
    if (!action || _duration <= 0) return;
    // Time is not wrapped here: 3 s with a duration of 2 evaluates the curve at 1.5. The clamp
    // cuts off any overshoot.
    const float t = std::clamp(_curve.Evaluate(static_cast<float>(engine::Time::FixedTime()) / _duration), 0.0f, 1.0f);
    action(_minValue + (_maxValue - _minValue) * t);
}
