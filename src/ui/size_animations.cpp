/*
 * Drives a component's local scale with routines built by Animations, each writing through the
 * setter from ScaleOf. SizeLerpAnimation keeps one tween in tween_ and stops it before starting
 * another. The pulsing classes stop every routine on the component instead, and the button variant
 * starts and stops the same pulse as its button changes.
 */
#include "ui/size_animations.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "ui/animations.h"

namespace {
// The setter holds the component by reference, so it must not be called after the component is
// gone.
Animations::Vec3Setter ScaleOf(engine::Component& c) {
    return [&c](glm::vec3 s) { c.transform().SetLocalScale(s); };
}
}  // namespace

void SizeLerpAnimation::Describe(engine::Type<SizeLerpAnimation>& t) {
    t.Field("initialSize", &SizeLerpAnimation::_initialSize);
    t.Field("finalSize", &SizeLerpAnimation::_finalSize);
    t.Field("speed", &SizeLerpAnimation::_speed);
    t.Field("delay", &SizeLerpAnimation::_delay);
    t.Field("stretchSquash", &SizeLerpAnimation::_stretchSquash);
    t.Field("strSquSpeedMulti", &SizeLerpAnimation::_strSquSpeedMulti);
    t.Field("strSquSize", &SizeLerpAnimation::_strSquSize);
    t.Operation("Play", &SizeLerpAnimation::Play);
    t.Operation("FadeOut", &SizeLerpAnimation::FadeOut);
}

void SizeLerpAnimation::OnEnable() {
    tween_ = StartRoutine(Animations::VectorLerp(ScaleOf(*this), _initialSize, _finalSize, _speed, {}, _delay,
                                                 _stretchSquash, _strSquSpeedMulti, _strSquSize));
}

void SizeLerpAnimation::OnDisable() { StopRoutine(tween_); }

// An enabled component would get no new OnEnable from SetEnabled(true), so that case calls
// OnEnable directly.
void SizeLerpAnimation::Play() {
    StopRoutine(tween_);
    if (Enabled()) {
        OnEnable();
    } else {
        SetEnabled(true);  // its OnEnable starts the tween
    }
}

// Runs from _finalSize back to _initialSize, by default 1 to 0, whatever the scale is at the time,
// and without the delay or stretch settings. The callback disables the component at the end, so a
// later Play goes through SetEnabled.
void SizeLerpAnimation::FadeOut() {
    StopRoutine(tween_);
    tween_ = StartRoutine(
        Animations::VectorLerp(ScaleOf(*this), _finalSize, _initialSize, _speed, [this] { SetEnabled(false); }));
}

void SizePingPongAnimation::Describe(engine::Type<SizePingPongAnimation>& t) {
    t.Field("minSize", &SizePingPongAnimation::_minSize);
    t.Field("maxSize", &SizePingPongAnimation::_maxSize);
    t.Field("speed", &SizePingPongAnimation::_speed);
    t.Field("delay", &SizePingPongAnimation::_delay);
    t.Operation("FadeOut", &SizePingPongAnimation::FadeOut);
}

// Stopping first keeps two pulses from writing the same scale at once.
void SizePingPongAnimation::StartPulse() {
    StopAllRoutines();
    StartRoutine(Animations::VectorPingPong(*this, ScaleOf(*this), _minSize, _maxSize, _speed, _delay, true));
}

// The halves of a pulse run as routines of their own on this component, so all of them stop.
void SizePingPongAnimation::StopPulse() { StopAllRoutines(); }

void SizePingPongAnimation::OnEnable() { StartPulse(); }
void SizePingPongAnimation::OnDisable() { StopPulse(); }

// The shrink begins at _maxSize, not at the scale the pulse had reached.
void SizePingPongAnimation::FadeOut() {
    StopPulse();
    StartRoutine(Animations::VectorLerp(ScaleOf(*this), _maxSize, glm::vec3(0), _speed, {}, _delay));
}

void SizePingPongButtonAnimation::OnCreate() {
    btn = object().Get<engine::widgets::Button>();
    if (!btn) engine::Error("{}: Button not found!", object().Path());
}

void SizePingPongButtonAnimation::OnEnable() {
    if (!btn) return;
    // Sampled afresh here, so a change made while disabled is not taken for a new one in OnFrame.
    oldValue = btn->IsInteractable();
    if (oldValue) StartPulse();
}

void SizePingPongButtonAnimation::OnFrame(float) {
    if (!btn) return;
    const bool now = btn->IsInteractable();
    // Only a change acts: calling StartPulse every frame would restart the pulse each time and it
    // would never get beyond its beginning.
    if (now != oldValue) {
        if (now)
            StartPulse();
        else
            StopPulse();
    }
    oldValue = now;
}
