#pragma once
// Tweens for the interface. Each operation only builds a routine: the caller starts it on one of its own
// components (the first step runs inside the start) and may stop it. The value is never touched here;
// every step hands the new value to `updateValue`. All steps and waits run on real time, so tweens move
// while the game clock is stopped under a dialog or a pause.
#include <functional>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

class Animations {
public:
    using Vec3Setter = std::function<void(glm::vec3)>;
    using FloatSetter = std::function<void(float)>;
    using Action = std::function<void()>;

    /// Eases from `initValue` to `finalValue`; `speed` is a duration in seconds that scales the easing.
    /// With `stretchSquash` the value first overshoots to `finalValue` × `strSquValue`.
    static engine::Routine VectorLerp(Vec3Setter updateValue, glm::vec3 initValue, glm::vec3 finalValue,
                                      float speed = 1, Action whenFinish = {}, float delay = 0,
                                      bool stretchSquash = false, float strSquSpeedMulti = 2, float strSquValue = 1.1f);
    /// The same on one number; it reports `finalValue` exactly at its end.
    static engine::Routine FloatLerp(FloatSetter updateValue, float initValue, float finalValue, float speed = 1,
                                     float delay = 0, bool stretchSquash = false, float strSquSpeedMulti = 2,
                                     float strSquValue = 1.1f);
    /// To `maxValue` and back, once or forever. Each half runs as a routine of its own on `mb`, so
    /// disabling `mb` stops the half under way while stopping this routine does not.
    static engine::Routine VectorPingPong(engine::Component& mb, Vec3Setter updateValue, glm::vec3 minValue,
                                          glm::vec3 maxValue, float speed = 1, float delay = 0, bool loop = true);

    /// |b − a| within a millionth of the larger, or within a few of the smallest float.
    static bool Approximately(float a, float b);
    static bool Approximately(glm::vec3 a, glm::vec3 b);
    /// One easing step from `a` toward `b`: smooth step of timer/speed, times `multiplier`, clamped.
    static float Ease(float timer, float speed, float multiplier);
};
