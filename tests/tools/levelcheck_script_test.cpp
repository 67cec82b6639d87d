// A run found by the level checker must replay frame for frame: its script's waits are cut to four
// places so that playtest, which waits the whole frames a time reaches, lands on the same frames.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "levelcheck/search.h"

namespace {
using levelcheck::Finger;
using levelcheck::Plan;

// The frames that playtest's `wait` lets pass, as its driver counts them.
int Frames(double seconds) { return static_cast<int>(std::ceil(seconds * levelcheck::kFps - 1e-9)); }

TEST(LevelcheckScript, WaitsLandOnTheFramesOfThePlan) {
    const std::vector<Plan> plans = {
        {{0, Finger::Jump, 1}},
        {{2, Finger::Jump, 9}, {14, Finger::Stop, 45}, {62, Finger::Jump, 3}},
        // Past 1000 frames a wait of 0.0333 a frame would fall a frame short.
        {{1700, Finger::Stop, 1}, {3001, Finger::Jump, 140}},
        // A stop let go in the frame where a jump is pressed.
        {{10, Finger::Stop, 20}, {30, Finger::Jump, 5}},
    };
    for (const Plan& plan : plans) {
        const std::string script = levelcheck::Script(plan, "a run", 0);
        Plan back;
        double delay = -1;
        ASSERT_TRUE(levelcheck::ParseScript(script, back, delay)) << script;
        EXPECT_EQ(back, plan) << script;
        EXPECT_EQ(delay, 0);
        // Each wait on its own, as playtest reads it, adds up to the frame of each event.
        std::istringstream in(script);
        int frame = 0;
        size_t event = 0;
        const auto events = levelcheck::Events(plan);
        for (std::string word; in >> word;) {
            if (word == "wait") {
                double s = 0;
                in >> s;
                frame += Frames(s);
            } else if ((word == "down" || word == "up") && event < events.size()) {
                EXPECT_EQ(frame, events[event++].frame) << script;
            }
        }
        EXPECT_EQ(event, events.size());
    }
}

// The sixth level of a chapter asks for a rating at its first win on a new save, over the victory
// screen: its run closes the question before it waits for Next, and still reads back as the same run.
TEST(LevelcheckScript, ASixthLevelsRunClosesTheRatingQuestion) {
    const struct {
        const char* key;
        bool asks;
    } cases[] = {{"w1c0c0l6", true}, {"w1c2c0l6", true}, {"w1c0c0l16", false}, {"w1c0c1l5", false}};
    for (const auto& c : cases) EXPECT_EQ(levelcheck::AsksForRating(c.key), c.asks) << c.key;
    const Plan plan = {{5, Finger::Jump, 9}};
    const std::string script = levelcheck::Script(plan, "a run", 0, true);
    const size_t close = script.find("until text Rate Us\nwait 1.0000\ntap CloseButton\n");
    ASSERT_NE(close, std::string::npos) << script;
    EXPECT_LT(close, script.find("until text Next")) << script;
    Plan back;
    double delay = -1;
    ASSERT_TRUE(levelcheck::ParseScript(script, back, delay)) << script;
    EXPECT_EQ(back, plan);
}

TEST(LevelcheckScript, ReleasesComeBeforePressesInAFrame) {
    const auto events = levelcheck::Events({{10, Finger::Stop, 20}, {30, Finger::Jump, 5}});
    ASSERT_EQ(events.size(), 4u);
    EXPECT_FALSE(events[1].down);
    EXPECT_EQ(events[1].frame, 30);
    EXPECT_TRUE(events[2].down);
    EXPECT_EQ(events[2].finger, Finger::Jump);
}

TEST(LevelcheckScript, OtherScriptsAreNotTakenForRuns) {
    Plan plan;
    double delay = 0;
    EXPECT_FALSE(levelcheck::ParseScript("wait 1\ndown 1 0.8 0.5\nwait 0.1\nup 1\n", plan, delay));  // no start
    EXPECT_FALSE(levelcheck::ParseScript("start\nuntil x 20\ndown 1 0.8 0.5\nup 1\n", plan, delay));
    EXPECT_FALSE(levelcheck::ParseScript("start\ndown 1 0.8 0.5\nwait 1\n", plan, delay));  // never let go
    EXPECT_TRUE(
        levelcheck::ParseScript("# late\nstart 1.3\nwait 1\ndown 2 0.2 0.5\nwait 0.5\nup 2\nstate\n", plan, delay));
    EXPECT_DOUBLE_EQ(delay, 1.3);
    EXPECT_EQ(plan, (Plan{{30, Finger::Stop, 15}}));
}

}  // namespace
