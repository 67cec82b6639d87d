/*
 * Evaluates curves made of keys with tangents, and reads them from YAML. Evaluate brings the time
 * into the range of the keys with WrapTime, finds the two keys around it and lets Hermite blend
 * them. Codec<Curve>::Read accepts several spellings and passes lists to ReadKeys, which has
 * MakeLinear supply the slopes when no key gives tangents. An infinite tangent marks a step all
 * the way from reading to Hermite. The search in Evaluate needs keys in time order, which ReadKeys
 * enforces.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// For keys from 1 to 3 and t = 3.5, Clamp gives 3, Loop 1.5 and PingPong 2.5. fmod keeps the sign,
// so times before the start are moved up by one period: 0.5 under Loop becomes 2.5. When all keys
// share one time there is no period to divide by, and the start is returned.
float WrapTime(float t, float start, float end, CurveWrap mode) {
    const float len = end - start;
    if (len <= 0) return start;
    switch (mode) {
        case CurveWrap::Clamp:
            return std::clamp(t, start, end);
        case CurveWrap::Loop: {
            float u = std::fmod(t - start, len);
            if (u < 0) u += len;
            return start + u;
        }
        case CurveWrap::PingPong: {
            float u = std::fmod(t - start, 2 * len);
            if (u < 0) u += 2 * len;
            return start + (u <= len ? u : 2 * len - u);
        }
    }
    return t;
}

float Hermite(const Keyframe& a, const Keyframe& b, float t) {
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // One infinite tangent on either side of the span is enough to hold a's value until b's time.
    // It must be caught here, as the sums below would give infinity or NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // Tangents are in value per unit of time, while s runs from 0 to 1, so they are scaled by the
    // span. From (0, 0) to (2, 10) with slopes of 5, both become 10, and t = 1 gives 5, on the
    // straight line.
    const float m0 = a.outTangent * dt, m1 = b.inTangent * dt;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * m1;
}

float ReadTangent(const YAML::Node& n, LoadContext& ctx) {
    std::string s = ScalarText(n, ctx, "a tangent");
    // The words are caught before the number codec sees them. The sign of an infinity makes no
    // difference to Hermite, which only tests whether a tangent is finite.
    if (s == "inf" || s == ".inf" || s == "step") return std::numeric_limits<float>::infinity();
    if (s == "-inf" || s == "-.inf") return -std::numeric_limits<float>::infinity();
    float v = 0;
    Codec<float>::Read(n, v, ctx);
    return v;
}

CurveWrap ReadWrap(const YAML::Node& n, LoadContext& ctx) {
    const std::string s = ScalarText(n, ctx, "a wrap mode");
    if (s == "clamp" || s == "once") return CurveWrap::Clamp;
    if (s == "loop") return CurveWrap::Loop;
    if (s == "pingPong") return CurveWrap::PingPong;
    ctx.Fail(fmt::format("expected one of: clamp, loop, pingPong; found '{}'", s));
}

void ReadKeys(const YAML::Node& n, Curve& out, LoadContext& ctx) {
    if (!n.IsSequence()) ctx.Fail("expected a list of keys [time, value] or [time, value, inTangent, outTangent]");
    out.keys.clear();
    bool allShort = true, anyShort = false;
    for (size_t i = 0; i < n.size(); ++i) {
        YAML::Node k = ctx.Resolve(n[i]);
        if (!k.IsSequence() || (k.size() != 2 && k.size() != 4))
            ctx.Fail("expected a key [time, value] or [time, value, inTangent, outTangent]");
        Keyframe key;
        ReadValue(k[0], key.time, ctx);
        ReadValue(k[1], key.value, ctx);
        if (k.size() == 4) {
            key.inTangent = ReadTangent(ctx.Resolve(k[2]), ctx);
            key.outTangent = ReadTangent(ctx.Resolve(k[3]), ctx);
            allShort = false;
        } else {
            anyShort = true;
        }
        // Equal times pass and make a sudden jump in value; only going back is refused.
        if (!out.keys.empty() && key.time < out.keys.back().time) {
            ctx.mark = k.Mark();
            ctx.Fail(fmt::format("keys must go forward in time ({} after {})", key.time, out.keys.back().time));
        }
        out.keys.push_back(key);
    }
    // An empty list also gets here: MakeLinear has nothing to do, and the curve evaluates to 0.
    if (allShort) {
        out.MakeLinear();
    } else if (anyShort) {
        ctx.Fail("write every key of a curve with tangents, or none");
    }
}

}  // namespace

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 > t0 ? (v1 - v0) / (t1 - t0) : 0;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}
// Flat tangents at both ends make it start and stop gently, passing the middle value at half time.
Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) { return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}); }
Curve Curve::Constant(float t0, float t1, float value) { return Curve({{t0, value, 0, 0}, {t1, value, 0, 0}}); }

// Replaces all tangents with the slopes to the neighbouring keys, so that Hermite draws straight
// lines. For (0, 0), (1, 2) and (3, 0), the middle key gets 2 coming in and -1 going out. Keys at
// the same time get 0 instead of a division by zero.
void Curve::MakeLinear() {
    const size_t n = keys.size();
    for (size_t i = 0; i < n; ++i) {
        Keyframe& k = keys[i];
        k.inTangent = k.outTangent = 0;
        if (i > 0) {
            const float dt = k.time - keys[i - 1].time;
            k.inTangent = dt > 0 ? (k.value - keys[i - 1].value) / dt : 0;
        }
        if (i + 1 < n) {
            const float dt = keys[i + 1].time - k.time;
            k.outTangent = dt > 0 ? (keys[i + 1].value - k.value) / dt : 0;
        }
    }
}

float Curve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (keys.size() == 1) return keys.front().value;
    const float start = keys.front().time, end = keys.back().time;
    if (t < start) t = WrapTime(t, start, end, preWrap);
    if (t > end) t = WrapTime(t, start, end, postWrap);
    // Catches times that were clamped or wrapped onto an end. What remains lies strictly between
    // the first and last keys, so the search below finds a key on both sides.
    if (t <= start) return keys.front().value;
    if (t >= end) return keys.back().value;
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    return Hermite(a, b, t);
}

void Codec<Curve>::Read(const YAML::Node& n, Curve& out, LoadContext& ctx) {
    out = Curve();
    if (n.IsScalar()) {
        const std::string s = n.Scalar();
        if (s == "linear") {
            out = Curve::Linear(0, 0, 1, 1);
        } else if (s == "easeInOut") {
            out = Curve::EaseInOut(0, 0, 1, 1);
        } else if (s == "constant") {
            out = Curve::Constant(0, 1, 1);
        } else {
            float v = 0;
            // Turns the codec's error about a number into one that lists every form a curve can
            // take.
            try {
                Codec<float>::Read(n, v, ctx);
            } catch (const ContentError&) {
                ctx.Fail(
                    fmt::format("expected a curve: a list of keys, {{keys: ...}}, linear, easeInOut, constant or a "
                                "number; found '{}'",
                                s));
            }
            out = Curve::Constant(0, 1, v);
        }
        return;
    }
    if (n.IsSequence()) {
        ReadKeys(n, out, ctx);
        return;
    }
    if (!n.IsMap()) ctx.Fail("expected a curve");
    bool hasKeys = false;
    for (auto it = n.begin(); it != n.end(); ++it) {
        const std::string key = it->first.as<std::string>();
        ctx.mark = it->first.Mark();
        YAML::Node v = ctx.Resolve(it->second);
        if (key == "keys") {
            // Read into a separate curve because Read resets its target, which would lose a
            // preWrap or postWrap found earlier in this map. Only the keys are taken over.
            Curve c;
            if (v.IsScalar()) {
                Read(v, c, ctx);
            } else {
                ReadKeys(v, c, ctx);
            }
            out.keys = std::move(c.keys);
            hasKeys = true;
        } else if (key == "preWrap") {
            out.preWrap = ReadWrap(v, ctx);
        } else if (key == "postWrap") {
            out.postWrap = ReadWrap(v, ctx);
        } else if (key == "wrap") {
            // Entries apply in the order written: 'wrap: loop' and then 'postWrap: clamp' loops
            // before the first key and clamps after the last, while the reverse order loops on
            // both sides.
            out.preWrap = out.postWrap = ReadWrap(v, ctx);
        } else {
            ctx.Fail(fmt::format("a curve has no '{}' (expected keys, preWrap, postWrap, wrap)", key));
        }
    }
    if (!hasKeys) ctx.Fail("a curve needs 'keys'");
}

}  // namespace engine
