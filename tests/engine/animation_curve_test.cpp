#include <gtest/gtest.h>

#include "engine/animation/clip.h"
#include "engine/animation/curve.h"
#include "engine/scene/codec.h"

namespace {

engine::Curve Parse(const char* yaml) {
    engine::LoadContext ctx;
    ctx.file = "curve.yaml";
    engine::Curve c;
    engine::ReadValue(YAML::Load(yaml), c, ctx);
    return c;
}

struct CurveCase {
    const char* yaml;
    float t;
    float expected;
};

class CurveEvaluation : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluation, MatchesTheHandWorkedValue) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(Parse(c.yaml).Evaluate(c.t), c.expected, 1e-5) << c.yaml << " at " << c.t;
}

INSTANTIATE_TEST_SUITE_P(
    Curve, CurveEvaluation,
    ::testing::Values(
        // Points alone draw straight lines, also through a bend.
        CurveCase{"[[0, 0], [1, 2], [3, 0]]", 0.5f, 1.0f}, CurveCase{"[[0, 0], [1, 2], [3, 0]]", 2.0f, 1.0f},
        // Flat tangents ease in and out: 3s² - 2s³.
        CurveCase{"[[0, 0, 0, 0], [1, 1, 0, 0]]", 0.25f, 0.15625f}, CurveCase{"easeInOut", 0.5f, 0.5f},
        // Slopes of 1 at both ends of a unit rise are the straight line again.
        CurveCase{"[[0, 0, 1, 1], [1, 1, 1, 1]]", 0.25f, 0.25f},
        // A steep start lifts the middle above the straight line.
        CurveCase{"[[0, 0, 0, 3], [1, 1, 0, 0]]", 0.5f, 0.875f},
        // Tangents scale with the gap between keys (slopes per second).
        CurveCase{"[[0, 0, 0, 1], [2, 0, 1, 0]]", 1.0f, 0.0f}, CurveCase{"[[0, 0, 0, 1], [2, 0, 0, 0]]", 1.0f, 0.25f},
        // An infinite tangent holds the value until the next key.
        CurveCase{"[[0, 1, 0, inf], [1, 5, 0, 0]]", 0.99f, 1.0f},
        CurveCase{"[[0, 1, 0, inf], [1, 5, 0, 0]]", 1.0f, 5.0f},
        // Clamp is the default on both sides.
        CurveCase{"[[0, 2], [1, 4]]", -3.0f, 2.0f}, CurveCase{"[[0, 2], [1, 4]]", 7.0f, 4.0f},
        CurveCase{"{keys: [[0, 0], [1, 1]], postWrap: loop}", 2.25f, 0.25f},
        CurveCase{"{keys: [[0, 0], [1, 1]], postWrap: pingPong}", 1.25f, 0.75f},
        CurveCase{"{keys: [[0, 0], [1, 1]], postWrap: pingPong}", 2.25f, 0.25f},
        CurveCase{"{keys: [[0, 0], [1, 1]], preWrap: loop}", -0.25f, 0.75f},
        CurveCase{"{keys: [[0, 0], [1, 1]], preWrap: pingPong}", -0.25f, 0.25f},
        // Wrapping counts from the first key, wherever it is.
        CurveCase{"{keys: [[2, 0], [4, 1]], wrap: loop}", 5.0f, 0.5f},
        CurveCase{"{keys: [[0, 0], [1, 1]], wrap: loop}", -0.25f, 0.75f},
        // Shorthands and single values.
        CurveCase{"linear", 0.3f, 0.3f}, CurveCase{"constant", 0.3f, 1.0f}, CurveCase{"0.5", 12.0f, 0.5f},
        CurveCase{"[[3, 7]]", -1.0f, 7.0f}, CurveCase{"[]", 0.5f, 0.0f}));

struct BrokenCurve {
    const char* yaml;
    const char* message;
};

class CurveErrors : public ::testing::TestWithParam<BrokenCurve> {};

TEST_P(CurveErrors, SayWhereAndWhat) {
    std::string error;
    try {
        Parse(GetParam().yaml);
    } catch (const engine::ContentError& e) {
        error = e.what();
    }
    EXPECT_NE(error.find("curve.yaml:1:"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Curve, CurveErrors,
                         ::testing::Values(BrokenCurve{"[[1, 0], [0, 1]]", "keys must go forward in time"},
                                           BrokenCurve{"[[0, 0], [1, 1, 0, 0]]", "with tangents, or none"},
                                           BrokenCurve{"[[0, 0, 1]]", "expected a key [time, value]"},
                                           BrokenCurve{"{keys: linear, wrap: bounce}", "expected one of: clamp, loop"},
                                           BrokenCurve{"{keys: linear, speed: 2}", "a curve has no 'speed'"},
                                           BrokenCurve{"wiggly", "expected a curve"}));

TEST(ClipEvents, FireOncePerLoopAndAtTheEndOfAClipThatStops) {
    engine::AnimationClip clip;
    clip.length = 1;
    clip.events = {{0, "A", {}}, {0.5f, "B", {}}, {1, "C", {}}};
    auto names = [&](double from, double to, bool loops) {
        std::vector<const engine::ClipEvent*> out;
        engine::CollectClipEvents(clip, from, to, loops, out);
        std::string s;
        for (auto* e : out) s += e->call;
        return s;
    };
    EXPECT_EQ(names(0, 0.5, true), "A");
    EXPECT_EQ(names(0.5, 1.6, true), "BCAB");  // the end of one loop and the start of the next
    EXPECT_EQ(names(2.6, 2.9, true), "");
    EXPECT_EQ(names(0.4, 1.0000001, false), "BC");
    EXPECT_EQ(names(1.0000001, 3, false), "");
    EXPECT_EQ(names(0, 100, true).size(), 12u);  // a huge step fires each event a few times, not a hundred
}

}  // namespace
