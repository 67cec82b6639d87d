#pragma once
// A position, rotation (degrees) or scale pulse on real time: endless ping-pongs, groups of them with
// a pause of game time between, or one tween from `_minSize` to `_maxSize`.
#include <functional>
#include <glm/vec3.hpp>

#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "ui/fade.h"

class TransformAnimation : public engine::Component, public IFadeIn, public IFadeOut {
public:
    /// 0 local position, 1 local rotation, 2 local scale.
    int type = 0;
    glm::vec3 _minSize{1}, _maxSize{1.1f};
    float _speed = 1;  ///< seconds
    float _delay = 0;  ///< seconds
    bool _loop = true;
    int _loopsBeforeDelay = 0;

    static void Describe(engine::Type<TransformAnimation>& t);

    void FadeIn() override { SetEnabled(true); }
    void FadeOut() override;
    void Stop(bool goMaxSize = false);
    void StopPlain() { Stop(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::function<void(glm::vec3)> Writer();
    glm::vec3 Value() const;
    engine::Routine Groups();
    std::function<void(glm::vec3)> action;
};
