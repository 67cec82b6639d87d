#pragma once
// Keyframe curves: values over time with Hermite interpolation between keys, and what happens before
// the first key and after the last (clamp, loop or ping-pong).
#include <vector>

#include "engine/scene/codec.h"

namespace engine {

enum class CurveWrap { Clamp, Loop, PingPong };

struct Keyframe {
    float time = 0;
    float value = 0;
    /// Slopes in value per second on each side of the key; an infinite one holds the previous value (a step).
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
public:
    std::vector<Keyframe> keys;  ///< Sorted by time.
    CurveWrap preWrap = CurveWrap::Clamp;
    CurveWrap postWrap = CurveWrap::Clamp;

    Curve() = default;
    explicit Curve(std::vector<Keyframe> k) : keys(std::move(k)) {}

    /// The straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    /// Flat at both ends, smooth in between.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    static Curve Constant(float t0, float t1, float value);

    /// 0 with no keys; the only value with one.
    float Evaluate(float t) const;
    float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    /// Gives every key the slopes of straight lines to its neighbours (flat at the ends).
    void MakeLinear();
};

/// A list of [time, value] (straight lines between them) or [time, value, inTangent, outTangent] keys,
/// or {keys: [...], preWrap: loop, postWrap: clamp, wrap: pingPong}, or one of the names `linear`,
/// `easeInOut` and `constant` (over 0..1), or a plain number (a constant curve of that value).
/// Tangents may be `inf` for a step.
template <>
struct Codec<Curve> {
    static void Read(const YAML::Node& n, Curve& out, LoadContext& ctx);
};

}  // namespace engine
