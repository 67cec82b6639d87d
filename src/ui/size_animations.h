#pragma once
// Scale tweens on real time: a scale-in, an endless pulse, and a pulse that only beats while its
// button can be pressed.
#include <glm/vec3.hpp>

#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/button.h"
#include "ui/fade.h"

class SizeLerpAnimation : public engine::Component, public IFadeOut {
public:
    glm::vec3 _initialSize{0}, _finalSize{1};
    float _speed = 1, _delay = 0;
    bool _stretchSquash = false;
    float _strSquSpeedMulti = 2, _strSquSize = 1.1f;

    static void Describe(engine::Type<SizeLerpAnimation>& t);
    /// Starts the scale-in afresh.
    void Play();
    void FadeOut() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::RoutineHandle tween_;
};

class SizePingPongAnimation : public engine::Component, public IFadeOut {
public:
    glm::vec3 _minSize{1}, _maxSize{1.1f};
    float _speed = 1, _delay = 0;

    static void Describe(engine::Type<SizePingPongAnimation>& t);
    /// Shrinks to nothing and stays enabled at scale 0.
    void FadeOut() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void StartPulse();
    void StopPulse();
};

class SizePingPongButtonAnimation : public SizePingPongAnimation {
public:
    static void Describe(engine::Type<SizePingPongButtonAnimation>& t) { t.Base<SizePingPongAnimation>(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(float dt) override;

private:
    engine::Ref<engine::widgets::Button> btn;
    bool oldValue = false;
};
