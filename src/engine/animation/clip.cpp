/*
 * Builds animation clips from YAML and answers what a player asks of them: where a running time
 * falls in the clip, which rotation holds there, and which events a step passes. FromYaml hands
 * the tracks to ReadTrack and the events to ReadEvent, which append to the clip, and then calls
 * Finish to order the events and settle the length. The readers share one LoadContext, whose mark
 * is moved to the node being read so that an error points at it. Fail does not return, so the code
 * after a failed check can rely on that check.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

struct PropertyName {
    const char* name;
    ClipProperty property;
};
constexpr PropertyName kTransformProperties[] = {
    {"localPosition.x", ClipProperty::PositionX}, {"localPosition.y", ClipProperty::PositionY},
    {"localPosition.z", ClipProperty::PositionZ}, {"localEulerAngles.x", ClipProperty::EulerX},
    {"localEulerAngles.y", ClipProperty::EulerY}, {"localEulerAngles.z", ClipProperty::EulerZ},
    {"localScale.x", ClipProperty::ScaleX},       {"localScale.y", ClipProperty::ScaleY},
    {"localScale.z", ClipProperty::ScaleZ},       {"active", ClipProperty::Active},
};

// Appends one curve for one number. The transform names in the table are tried first, and
// FindAnimatable is asked only when none matches, so a registered property with the same name as
// one of them would not be reached.
void AddCurve(AnimationClip& clip, const std::string& path, const std::string& property, const YAML::Node& curveNode,
              LoadContext& ctx) {
    ClipCurve c;
    c.path = path;
    bool found = false;
    for (auto& p : kTransformProperties)
        if (property == p.name) {
            c.property = p.property;
            found = true;
        }
    if (!found) {
        c.animatable = FindAnimatable(property);
        if (!c.animatable) {
            ctx.Fail(
                fmt::format("no animatable property '{}' (expected localPosition, localRotation, "
                            "localEulerAngles, localScale, active, or one of: {})",
                            property, AnimatableNames()));
        }
        c.property = ClipProperty::Float;
    }
    // Must come before the Active step below, which overwrites the tangents that reading fills in.
    // With infinite tangents, keys of 1 at 0 s and 0 at 2 s give 1 right up to 2 s instead of a
    // slope between them.
    ReadValue(curveNode, c.curve, ctx);
    // Being shown is all or nothing: hold each key until the next.
    if (c.property == ClipProperty::Active)
        for (auto& k : c.curve.keys) k.inTangent = k.outTangent = std::numeric_limits<float>::infinity();
    clip.curves.push_back(std::move(c));
}

void ReadRotation(AnimationClip& clip, const std::string& path, const YAML::Node& keys, LoadContext& ctx) {
    if (!keys.IsSequence()) ctx.Fail("expected rotation keys: a list of [time, [x, y, z] in degrees]");
    ClipRotation r;
    r.path = path;
    for (size_t i = 0; i < keys.size(); ++i) {
        YAML::Node k = ctx.Resolve(keys[i]);
        if (!k.IsSequence() || k.size() != 2) ctx.Fail("expected a rotation key [time, [x, y, z] in degrees]");
        QuatKey q;
        ReadValue(k[0], q.time, ctx);
        ReadValue(k[1], q.value, ctx);
        // Sample searches the keys by halving, so they must be in order. Equal times are accepted
        // and make a jump: with keys at 0, 1, 1 and 2, times before 1 turn towards the first of
        // the pair, and from 1 on the second is the start.
        if (!r.keys.empty() && q.time < r.keys.back().time) ctx.Fail("keys must go forward in time");
        r.keys.push_back(q);
    }
    clip.rotations.push_back(std::move(r));
}

// Gathers the entries first and decides after the loop, because they may come in any order. A
// track ends up as one rotation, one curve, or one curve for each part.
void ReadTrack(AnimationClip& clip, const YAML::Node& n, LoadContext& ctx) {
    if (!n.IsMap()) ctx.Fail("expected a curve {path, property, curve}");
    std::string path, property;
    // Both start as null nodes, and IsNull is the test for "not given" below, so an entry written
    // with no value counts as absent.
    YAML::Node curve, keys;
    std::vector<std::pair<std::string, YAML::Node>> parts;
    for (auto it = n.begin(); it != n.end(); ++it) {
        const std::string key = it->first.as<std::string>();
        ctx.mark = it->first.Mark();
        if (key == "path") {
            ReadValue(it->second, path, ctx);
        } else if (key == "property") {
            ReadValue(it->second, property, ctx);
        } else if (key == "curve") {
            curve = it->second;
        } else if (key == "keys") {
            keys = it->second;
        } else if (key == "x" || key == "y" || key == "z" || key == "r" || key == "g" || key == "b" || key == "a") {
            parts.emplace_back(key, it->second);
        } else {
            ctx.Fail(
                fmt::format("a curve has no '{}' (expected path, property, curve, keys, x, y, z, r, g, b, a)", key));
        }
    }
    // The checks from here on concern the combination of entries, so errors point at the whole
    // track again and not at its last key.
    ctx.mark = n.Mark();
    if (property.empty()) ctx.Fail("a curve needs a 'property'");
    if (property == "localRotation") {
        if (keys.IsNull()) ctx.Fail("localRotation needs 'keys': a list of [time, [x, y, z] in degrees]");
        ReadRotation(clip, path, keys, ctx);
        return;
    }
    if (!keys.IsNull())
        ctx.Fail("only localRotation takes 'keys'; other properties take 'curve' or x, y, z (r, g, b, a)");
    if (!curve.IsNull()) {
        if (!parts.empty()) ctx.Fail("give either 'curve' or its parts (x, y, z or r, g, b, a), not both");
        AddCurve(clip, path, property, curve, ctx);
        return;
    }
    if (parts.empty()) ctx.Fail(fmt::format("'{}' needs a 'curve'", property));
    // With property localPosition and parts x and y, this adds localPosition.x and
    // localPosition.y; z gets no curve from this track.
    for (auto& [part, node] : parts) AddCurve(clip, path, property + "." + part, node, ctx);
}

// Picks the type from the spelling, trying the narrowest first: 3 becomes an int, 3.5 a float, and
// "3 m" stays text. A number counts only if it uses up the whole text, which is why the int
// attempt on 3.5, stopping at the dot, falls through to float. A whole number too big for an int,
// such as 3000000000, also becomes a float.
OperationArg GuessArg(const YAML::Node& n, LoadContext& ctx) {
    if (!n || n.IsNull()) return {};
    if (!n.IsScalar()) ctx.Fail("an event's arg is one value");
    const std::string& s = n.Scalar();
    if (n.Tag() == "!") return s;  // quoted: always text
    if (s == "true") return true;
    if (s == "false") return false;
    int i = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), i);
    if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return i;
    float f = 0;
    auto rf = std::from_chars(s.data(), s.data() + s.size(), f);
    if (rf.ec == std::errc() && rf.ptr == s.data() + s.size()) return f;
    return s;
}

void ReadEvent(AnimationClip& clip, const YAML::Node& n, LoadContext& ctx) {
    if (!n.IsMap()) ctx.Fail("expected an event {time, call, arg}");
    ClipEvent e;
    // A separate flag, since 0 is both a valid time and the default, so e.time alone can't show
    // that it was left out.
    bool hasTime = false;
    for (auto it = n.begin(); it != n.end(); ++it) {
        const std::string key = it->first.as<std::string>();
        ctx.mark = it->first.Mark();
        if (key == "time") {
            ReadValue(it->second, e.time, ctx);
            hasTime = true;
        } else if (key == "call") {
            ReadValue(it->second, e.call, ctx);
        } else if (key == "arg") {
            e.arg = GuessArg(ctx.Resolve(it->second), ctx);
        } else {
            ctx.Fail(fmt::format("an event has no '{}' (expected time, call, arg)", key));
        }
    }
    ctx.mark = n.Mark();
    if (!hasTime || e.call.empty()) ctx.Fail("an event needs 'time' and 'call'");
    clip.events.push_back(std::move(e));
}

}  // namespace

glm::quat ClipRotation::Sample(float t) const {
    if (keys.empty()) return glm::quat(1, 0, 0, 0);
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key later than t. The early returns leave t strictly between the first and
    // last times, so this key and the one before it both exist. With keys at 0, 1 and 3 and t = 2,
    // a is the key at 1, b the one at 3, and s is 0.5.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const QuatKey& k) { return x < k.time; });
    const QuatKey& b = *it;
    const QuatKey& a = *(it - 1);
    if (step) return a.value;
    const float dt = b.time - a.time;
    const float s = dt > 0 ? (t - a.time) / dt : 1;
    return glm::slerp(a.value, b.value, s);  // takes the short way
}

// Maps a running time into the clip. For a length of 2 and t = 3.5, Loop gives 1.5, PingPong is on
// its way back and gives 0.5, and the other two hold 2. A length of 0 returns early, as fmod can't
// divide by it.
float ClipLocalTime(ClipWrap wrap, float length, double t) {
    if (length <= 0) return 0;
    switch (wrap) {
        case ClipWrap::Loop: {
            // fmod keeps the sign of t, so negative times are shifted up by one length: -0.5 in a
            // clip of 2 gives 1.5.
            double u = std::fmod(t, static_cast<double>(length));
            return static_cast<float>(u < 0 ? u + length : u);
        }
        case ClipWrap::PingPong: {
            // One period is there and back, twice the length; its second half is mirrored.
            double u = std::fmod(t, 2.0 * length);
            if (u < 0) u += 2.0 * length;
            return static_cast<float>(u <= length ? u : 2.0 * length - u);
        }
        case ClipWrap::Once:
        case ClipWrap::ClampForever:
            return static_cast<float>(std::clamp(t, 0.0, static_cast<double>(length)));
    }
    return 0;
}

void AnimationClip::Finish() {
    // A stable sort, so events at the same time keep the order in which they were added.
    std::stable_sort(events.begin(), events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    // A length that was given stands, even when keys or events lie beyond it. Otherwise the latest
    // of them sets it: curves ending at 1.2 and an event at 1.5 make 1.5.
    if (length > 0) return;
    for (auto& c : curves) length = std::max(length, c.curve.EndTime());
    for (auto& r : rotations)
        if (!r.keys.empty()) length = std::max(length, r.keys.back().time);
    for (auto& e : events) length = std::max(length, e.time);
}

AnimationClip AnimationClip::FromYaml(const YAML::Node& root, const std::string& file) {
    AnimationClip clip;
    LoadContext ctx;
    ctx.file = file;
    ctx.mark = root.Mark();
    if (!root.IsMap()) ctx.Fail("expected a clip: {length, loop, curves, events}");
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string key = it->first.as<std::string>();
        ctx.mark = it->first.Mark();
        const YAML::Node v = it->second;
        if (key == "length") {
            ReadValue(v, clip.length, ctx);
        } else if (key == "loop") {
            // This and 'wrap' set the same field, so if a clip has both, the one written later
            // wins.
            bool loop = false;
            ReadValue(v, loop, ctx);
            clip.wrap = loop ? ClipWrap::Loop : ClipWrap::Once;
        } else if (key == "wrap") {
            const std::string s = ScalarText(v, ctx, "a wrap mode");
            if (s == "once")
                clip.wrap = ClipWrap::Once;
            else if (s == "loop")
                clip.wrap = ClipWrap::Loop;
            else if (s == "pingPong")
                clip.wrap = ClipWrap::PingPong;
            else if (s == "clampForever")
                clip.wrap = ClipWrap::ClampForever;
            else
                ctx.Fail(fmt::format("expected one of: once, loop, pingPong, clampForever; found '{}'", s));
        } else if (key == "curves") {
            if (!v.IsSequence()) ctx.Fail("expected a list of curves");
            for (size_t i = 0; i < v.size(); ++i) {
                ctx.mark = v[i].Mark();
                ReadTrack(clip, ctx.Resolve(v[i]), ctx);
            }
        } else if (key == "events") {
            if (!v.IsSequence()) ctx.Fail("expected a list of events");
            for (size_t i = 0; i < v.size(); ++i) {
                ctx.mark = v[i].Mark();
                ReadEvent(clip, ctx.Resolve(v[i]), ctx);
            }
        } else {
            ctx.Fail(fmt::format("a clip has no '{}' (expected length, loop, wrap, curves, events)", key));
        }
    }
    // Has to wait for the whole map, since 'length' may be written after the curves and events.
    clip.Finish();
    return clip;
}

// Appends to out without clearing it. The pointers lead into clip.events, so they hold only while
// the clip lives and that list is unchanged. As the range leaves out its end, the steps [0, 0.5)
// and [0.5, 1) report an event at 0.5 once, in the second.
void CollectClipEvents(const AnimationClip& clip, double from, double to, bool loops,
                       std::vector<const ClipEvent*>& out) {
    if (clip.events.empty() || !(to > from)) return;
    const double len = clip.length;
    if (!loops || len <= 0) {
        for (auto& e : clip.events)
            if (e.time >= from && e.time < to) out.push_back(&e);
        return;
    }
    // A frame longer than many loops fires each event a few times at most.
    constexpr int kMaxLoopsPerStep = 4;
    // Starts with the loop that contains from. For a length of 2, an event at 0.5 and a step from
    // 3.9 to 4.6, loop 1 places the event at 2.5, too early; loop 2 places it at 4.5 and it is
    // added; loop 3 would start at 6, so the search ends.
    const double firstLoop = std::floor(from / len);
    for (int k = 0; k < kMaxLoopsPerStep; ++k) {
        const double base = (firstLoop + k) * len;
        if (base >= to) break;
        for (auto& e : clip.events) {
            const double t = base + e.time;
            if (t >= from && t < to) out.push_back(&e);
        }
    }
}

}  // namespace engine
