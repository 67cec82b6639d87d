#pragma once
// A value between `_minValue` and `_maxValue` along a keyframe curve, stepped with physics on the game
// clock since start (not since enabling), so animations with the same curve and duration move in step.
#include <functional>
#include <glm/vec3.hpp>

#include "engine/animation/curve.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class CurveAnimation : public engine::Component {
public:
    /// 0 local position, 1 local rotation (degrees), 2 local scale, 3 world position.
    int _type = 0;
    engine::Curve _curve = engine::Curve::Linear(0, 0, 1, 1);
    glm::vec3 _minValue{0}, _maxValue{1};
    float _duration = 1;  ///< game seconds

    static void Describe(engine::Type<CurveAnimation>& t) {
        t.Field("type", &CurveAnimation::_type);
        // Scene files name the component by `type`, so they set the same field as `kind`.
        t.Field("kind", &CurveAnimation::_type);
        t.Field("curve", &CurveAnimation::_curve);
        t.Field("minValue", &CurveAnimation::_minValue);
        t.Field("maxValue", &CurveAnimation::_maxValue);
        t.Field("duration", &CurveAnimation::_duration);
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep(float step) override;

private:
    std::function<void(glm::vec3)> action;
};
