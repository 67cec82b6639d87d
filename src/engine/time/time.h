#pragma once
// Game, real and physics time. The engine sets these at each frame; everyone reads them.
#include <cstdint>

namespace engine {

/// Where the engine reads the time: the system clock, or a virtual one for replays and tests.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since some fixed moment.
    virtual double Now() = 0;
};

class SystemClock : public Clock {
public:
    double Now() override;
};

/// A clock that moves only when told to.
class ManualClock : public Clock {
public:
    double Now() override { return now; }
    void Advance(double seconds) { now += seconds; }
    double now = 0;
};

class Time {
public:
    /// A frame counts at most this long, so a hitch slows the game rather than skipping through it.
    static constexpr double kMaxFrame = 1.0 / 15.0;
    static constexpr double kFixedStep = 1.0 / 60.0;

    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    /// This frame's game seconds (scaled) and real seconds (unscaled, capped).
    static float DeltaTime() { return delta_; }
    static float UnscaledDeltaTime() { return unscaledDelta_; }
    /// Game seconds since start-up: stretches with the time scale.
    static double GameTime() { return gameTime_; }
    /// Unscaled seconds since start-up, capped per frame like the frames.
    static double UnscaledTime() { return unscaledTime_; }
    /// Real seconds since start-up, from the clock.
    static double RealtimeSinceStartup() { return realtime_; }
    static float FixedDeltaTime() { return static_cast<float>(kFixedStep); }
    /// Game seconds of physics steps taken.
    static double FixedTime() { return fixedTime_; }
    static uint64_t FrameCount() { return frames_; }
    /// How far drawing is between the last physics step and the next, 0..1.
    static float StepAlpha() { return alpha_; }

private:
    friend class Engine;
    static inline float timeScale_ = 1, delta_ = 0, unscaledDelta_ = 0, alpha_ = 0;
    static inline double gameTime_ = 0, unscaledTime_ = 0, realtime_ = 0, fixedTime_ = 0;
    static inline uint64_t frames_ = 0;
};

}  // namespace engine
