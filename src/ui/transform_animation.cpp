/*
 * Animates one vector of the transform, chosen by type, between _minSize and _maxSize. OnEnable
 * stores the matching setter in action and starts a routine that writes through it; Stop and
 * FadeOut use the same setter. Starting a fade or stopping first ends every routine on the
 * component, so that two never write the same value.
 */
#include "ui/transform_animation.h"

#include <glm/geometric.hpp>

#include "engine/scene/object.h"
#include "ui/animations.h"

void TransformAnimation::Describe(engine::Type<TransformAnimation>& t) {
    t.Field("type", &TransformAnimation::type);
    // Scene files name the component by `type`, so they set the same field as `kind`.
    t.Field("kind", &TransformAnimation::type);
    t.Field("minSize", &TransformAnimation::_minSize);
    t.Field("maxSize", &TransformAnimation::_maxSize);
    t.Field("speed", &TransformAnimation::_speed);
    t.Field("delay", &TransformAnimation::_delay);
    t.Field("loop", &TransformAnimation::_loop);
    t.Field("loopsBeforeDelay", &TransformAnimation::_loopsBeforeDelay);
    t.Operation("FadeIn", &TransformAnimation::FadeIn);
    t.Operation("FadeOut", &TransformAnimation::FadeOut);
    t.Operation("Stop", &TransformAnimation::StopPlain);
}

// A type outside 0 to 2 gives an empty function, which callers must test before use.
std::function<void(glm::vec3)> TransformAnimation::Writer() {
    switch (type) {
        case 0:
            return [this](glm::vec3 v) { transform().SetLocalPosition(v); };
        case 1:
            return [this](glm::vec3 v) { transform().SetLocalEulerAngles(v); };
        case 2:
            return [this](glm::vec3 v) { transform().SetLocalScale(v); };
        default:
            return {};
    }
}

glm::vec3 TransformAnimation::Value() const {
    switch (type) {
        case 0:
            return transform().LocalPosition();
        case 1:
            return transform().LocalEulerAngles();
        default:
            return transform().LocalScale();
    }
}

void TransformAnimation::OnEnable() {
    action = Writer();
    if (!action) return;
    if (_loop) {
        // Groups needs both values: without loops it would only wait, and without a delay there is
        // no pause to make. With 3 loops and a delay of 2 it plays three ping-pongs, then waits
        // two game seconds.
        if (_loopsBeforeDelay != 0 && _delay != 0)
            StartRoutine(Groups());
        else
            StartRoutine(Animations::VectorPingPong(*this, action, _minSize, _maxSize, _speed, _delay, true));
    } else {
        StartRoutine(Animations::VectorLerp(action, _minSize, _maxSize, _speed, {}, _delay));
    }
}

engine::Routine TransformAnimation::Groups() {
    for (;;) {
        for (int i = 0; i < _loopsBeforeDelay; ++i)
            co_await StartRoutine(Animations::VectorPingPong(*this, action, _minSize, _maxSize, _speed, 0, false));
        co_await engine::GameSeconds(_delay);
    }
}

// Groups and the ping-pongs it awaits are separate routines, so all of them are stopped.
void TransformAnimation::OnDisable() { StopAllRoutines(); }

// Snaps to one end and leaves the component enabled; before action is first set, nothing is
// written.
void TransformAnimation::Stop(bool goMaxSize) {
    StopAllRoutines();
    if (action) action(goMaxSize ? _maxSize : _minSize);
}

void TransformAnimation::FadeOut() {
    StopAllRoutines();
    if (!action) action = Writer();
    if (!action) return;
    // Already at _minSize, so there is nothing to play: a tween would first jump to _maxSize. This
    // comes before the activity test, so an inactive component at rest is disabled too.
    if (glm::distance(Value(), _minSize) < 0.00001f) {
        SetEnabled(false);
        return;
    }
    if (!IsActiveAndEnabled()) return;
    StartRoutine(Animations::VectorLerp(
        action, _maxSize, _minSize, _speed, [this] { SetEnabled(false); }, _delay));
}
