/*
 * Moves a number or a vector toward a target, one step a frame, through a caller's setter.
 * VectorLerp and FloatLerp both run the Lerp template, which adds a growing share of the remaining
 * distance until Approximately says the target is reached. VectorPingPong chains two VectorLerp
 * routines, waiting for the first to end before starting the second.
 */
#include "ui/animations.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time/time.h"

bool Animations::Approximately(float a, float b) {
    // The floor matters around zero: the comparison is strict, so without it two equal zeros would
    // not count as close and a tween to 0 might not end.
    const float tiny = std::numeric_limits<float>::denorm_min() * 8;
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), tiny);
}

bool Animations::Approximately(glm::vec3 a, glm::vec3 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}

// With speed 1 and multiplier 2, a timer of 0.25 gives 0.15625 x 2 = 0.3125, and 0.5 already gives
// 1. A multiplier above 1 therefore ends the tween before `speed` seconds are up.
float Animations::Ease(float timer, float speed, float multiplier) {
    const float x = std::clamp(timer / speed, 0.0f, 1.0f);
    const float e = x * x * (3 - 2 * x);
    return std::clamp(e * multiplier, 0.0f, 1.0f);
}

namespace {

// The one lerp behind both forms: an optional overshoot to `finalValue` x `strSquValue` first, then an
// eased approach, one step a frame on real time.
template <class T>
engine::Routine Lerp(std::function<void(T)> updateValue, T initValue, T finalValue, float speed, float delay,
                     bool stretchSquash, float strSquSpeedMulti, float strSquValue, Animations::Action whenFinish,
                     bool landOnFinal) {
    T size = initValue;
    float timer = 0;
    updateValue(size);
    if (delay > 0) co_await engine::RealSeconds(delay);
    if (stretchSquash) {
        // A final value of 2 with the default 1.1 is first carried to 2.2; a final value of 0 has
        // no overshoot.
        const T finalPlus = finalValue * strSquValue;
        while (!Animations::Approximately(size, finalPlus)) {
            co_await engine::NextFrame{};
            timer += engine::Time::UnscaledDeltaTime();
            size += (finalPlus - size) * Animations::Ease(timer, speed, 1);
            updateValue(size);
        }
        // The settling phase eases in from the start again; a timer left running would make its
        // first step a jump.
        timer = 0;
    }
    while (!Animations::Approximately(size, finalValue)) {
        timer += engine::Time::UnscaledDeltaTime();
        // The share applies to what is left, not to the whole way, so the steps compound. Once
        // Ease returns 1, the step covers the rest and the loop can end.
        size += (finalValue - size) * Animations::Ease(timer, speed, strSquSpeedMulti);
        updateValue(size);
        co_await engine::NextFrame{};
    }
    // The loop stops within a tolerance, so the exact value needs a report of its own.
    if (landOnFinal) updateValue(finalValue);
    if (whenFinish) whenFinish();
}

}  // namespace

engine::Routine Animations::VectorLerp(Vec3Setter updateValue, glm::vec3 initValue, glm::vec3 finalValue, float speed,
                                       Action whenFinish, float delay, bool stretchSquash, float strSquSpeedMulti,
                                       float strSquValue) {
    return Lerp<glm::vec3>(std::move(updateValue), initValue, finalValue, speed, delay, stretchSquash, strSquSpeedMulti,
                           strSquValue, std::move(whenFinish), false);
}

engine::Routine Animations::FloatLerp(FloatSetter updateValue, float initValue, float finalValue, float speed,
                                      float delay, bool stretchSquash, float strSquSpeedMulti, float strSquValue) {
    return Lerp<float>(std::move(updateValue), initValue, finalValue, speed, delay, stretchSquash, strSquSpeedMulti,
                       strSquValue, nullptr, true);
}

engine::Routine Animations::VectorPingPong(engine::Component& mb, Vec3Setter updateValue, glm::vec3 minValue,
                                           glm::vec3 maxValue, float speed, float delay, bool loop) {
    if (!loop) {
        // The setter is copied, not moved, because both halves need it. They use VectorLerp's
        // default multiplier of 2, so each lasts about half of `speed`.
        co_await mb.StartRoutine(VectorLerp(updateValue, minValue, maxValue, speed));
        co_await mb.StartRoutine(VectorLerp(updateValue, maxValue, minValue, speed));
        co_return;
    }
    for (;;) {
        // Waits before each round trip, not between its two halves.
        if (delay > 0) co_await engine::RealSeconds(delay);
        co_await mb.StartRoutine(VectorLerp(updateValue, minValue, maxValue, speed));
        co_await mb.StartRoutine(VectorLerp(updateValue, maxValue, minValue, speed));
    }
}
