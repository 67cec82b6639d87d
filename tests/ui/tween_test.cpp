/*
 * Runs the tween routines on a bare host component and judges them by the values they hand to
 * their setter. Starting a routine runs it at once up to its first wait, so some values arrive
 * before any Step. The recorded list then shows the path, the peak and the end, and the callback
 * or the handle tells when the tween is over.
 */
#include <vector>

#include "ui/animations.h"
#include "ui_fixture.h"

namespace {

// Empty on purpose: routines are started on a component, and this one adds no behaviour of its
// own.
struct Host : engine::Component {};

class TweenTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        host = &engine::Object::Create("Host").Add<Host>();
    }
    // Each tween made with this appends to the same list, so a test that runs two of them clears
    // seen in between.
    Animations::Vec3Setter Record() {
        return [this](glm::vec3 v) { seen.push_back(v); };
    }
    Host* host = nullptr;
    std::vector<glm::vec3> seen;
};

TEST_F(TweenTest, EqualEndsFinishInsideTheStart) {
    bool finished = false;
    host->StartRoutine(Animations::VectorLerp(Record(), glm::vec3(2), glm::vec3(2), 1, [&] { finished = true; }));
    // No Step has run, so the callback must have come from within StartRoutine.
    EXPECT_TRUE(finished);
    EXPECT_EQ(seen.size(), 1u);

    std::vector<float> floats;
    host->StartRoutine(Animations::FloatLerp([&](float f) { floats.push_back(f); }, 3, 3));
    // The float version reports the value twice, at the start and at the end, where the vector
    // version reports it once.
    EXPECT_EQ(floats, (std::vector<float>{3, 3}));
}

TEST_F(TweenTest, MainPhaseLandsByHalfTheDurationOnRealTimeEvenWithTheClockStopped) {
    engine::Time::SetTimeScale(0);
    bool finished = false;
    int framesAtEnd = -1, frame = 0;
    host->StartRoutine(Animations::VectorLerp(Record(), glm::vec3(0), glm::vec3(10, 0, 0), 1, [&] {
        finished = true;
        framesAtEnd = frame;
    }));
    while (!finished && frame < 60) {
        // Raised before the step, so the callback notes the number of the frame it runs in. The
        // limit of 16 is the 15 frames of movement plus the one that notices the end.
        ++frame;
        Step();
    }
    ASSERT_TRUE(finished);
    // 1 s of duration with the default multiplier 2: on the end value by 0.5 s (15 frames).
    EXPECT_LE(framesAtEnd, 16);
    EXPECT_TRUE(Animations::Approximately(seen.back(), glm::vec3(10, 0, 0)));
    // The end is seen one frame after the last step, which reported a new value.
    EXPECT_GT(seen.size(), 2u);
    // Without the stretch the value may never move back, so there is no overshoot.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i].x, seen[i - 1].x);
}

TEST_F(TweenTest, StretchSquashOvershootsThenSettles) {
    bool finished = false;
    host->StartRoutine(Animations::VectorLerp(
        Record(), glm::vec3(0), glm::vec3(1), 1, [&] { finished = true; }, 0, true));
    ASSERT_EQ(seen.size(), 1u);  // the start value; the first change comes a frame later
    Step();
    EXPECT_GT(seen.back().x, 0);
    float peak = 0;
    int frames = 0;
    while (!finished && frames < 90) {
        Step();
        ++frames;
        peak = std::max(peak, seen.back().x);
    }
    ASSERT_TRUE(finished);
    // The overshoot is a tenth of the way: from 0 to 1 it peaks at 1.1 before settling on 1.
    EXPECT_NEAR(peak, 1.1f, 1e-4f);
    EXPECT_LE(frames, 46);  // at most 1 s up and 0.5 s back
    EXPECT_NEAR(seen.back().x, 1, 1e-5f);
}

TEST_F(TweenTest, TowardZeroEndsExactlyAtZero) {
    std::vector<float> floats;
    host->StartRoutine(Animations::FloatLerp([&](float f) { floats.push_back(f); }, 1, 0));
    Seconds(1);
    // Compared exactly, not nearly: a tween to zero must not leave a tiny remainder behind.
    EXPECT_EQ(floats.back(), 0.0f);
    seen.clear();
    host->StartRoutine(Animations::VectorLerp(Record(), glm::vec3(1), glm::vec3(0)));
    Seconds(1);
    EXPECT_EQ(seen.back(), glm::vec3(0));
}

TEST_F(TweenTest, PingPongOnceIgnoresTheDelayAndEnds) {
    auto handle =
        host->StartRoutine(Animations::VectorPingPong(*host, Record(), glm::vec3(1), glm::vec3(2), 1, 5, false));
    Step();
    EXPECT_GT(seen.back().x, 1);  // moving at once, the 5 s delay unused
    float peak = 0;
    // Movement up and back has to fit into 45 frames, 1.5 s; the check after the loop tells a
    // finished routine from one cut off by the cap.
    for (int i = 0; i < 45 && handle.Running(); ++i) {
        Step();
        peak = std::max(peak, seen.back().x);
    }
    EXPECT_FALSE(handle.Running());
    EXPECT_NEAR(peak, 2, 1e-4f);
    EXPECT_NEAR(seen.back().x, 1, 1e-4f);
}

TEST_F(TweenTest, StoppedTweenLeavesTheValueAndNeverFinishes) {
    bool finished = false;
    auto h =
        host->StartRoutine(Animations::VectorLerp(Record(), glm::vec3(0), glm::vec3(1), 2, [&] { finished = true; }));
    Step(5);
    const glm::vec3 last = seen.back();
    host->StopRoutine(h);
    // 60 frames are 2 s, the whole duration given, so a tween that was still running would have
    // moved on and finished by now.
    Step(60);
    EXPECT_FALSE(finished);
    EXPECT_EQ(seen.back(), last);
}

}  // namespace
