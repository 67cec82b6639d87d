/*
 * Drives the state-machine animator and the simple clip player frame by frame, and reads the
 * results back from transforms, state info, the Journal log and Probe counts. SetUp loads the rig
 * scene, finds the knight and runs one frame, so a test body starts with Idle already entered and
 * logged. A frame lasts 0.05 s by default, which turns the step counts below into clip times.
 * Expected hip positions are worked out from three poses: idle at 0, running at 10, fallen at -5.
 */
#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "engine/core/fault.h"

using engine::Animator;
using engine::Object;

namespace {

class AnimatorTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        scene = eng.world().LoadSceneNow("rig");
        // A fatal failure here leaves SetUp and makes gtest skip the test body, so no test goes on
        // with a null scene.
        ASSERT_NE(scene, nullptr);
        knight = scene->Find("Knight");
        animator = knight->Get<Animator>();
        hips = knight->Find("Armature/Hips");
        // Tests count on this frame: the log already holds "enter idle", and clips that play from
        // the start are 0.05 s in when a body begins.
        Step(1);
    }
    float HipsX() const { return hips->transform().LocalPosition().x; }

    engine::Scene* scene = nullptr;
    Object* knight = nullptr;
    Object* hips = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerCrossFadesBothPosesThenLeavesAtTheExitTime) {
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Base.Idle"));
    EXPECT_EQ(Journal::log, std::vector<std::string>{"enter idle"});

    animator->SetTrigger("Jump");
    Step(1);  // the cross-fade of 0.2 s starts, and the trigger is used up
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextStateInfo(0).IsName("Run"));
    // A waiting trigger reads as true; starting the transition clears it, so one SetTrigger cannot
    // start a second jump.
    EXPECT_FALSE(animator->GetBool("Jump"));
    // The frame that starts the fade adds no fade time, so these two frames make 0.1 s of 0.2 s.
    Step(2);  // halfway: idle puts the hips at 0, running at 10
    EXPECT_NEAR(HipsX(), 5.0f, 1e-3);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
    Step(3);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Run"));
    EXPECT_NEAR(HipsX(), 10.0f, 1e-4);
    EXPECT_EQ(Journal::log, (std::vector<std::string>{"enter idle", "exit idle"}));

    // The running state loops: its normalized time goes on past 1, and its stride event fires once a loop.
    Step(20);
    // 25 frames have run since the one that began the fade: 25 * 0.05 s over a 1 s clip is 1.25.
    // The running clock therefore starts with the fade, not at its end.
    const float t = animator->GetCurrentStateInfo(0).normalizedTime;
    EXPECT_NEAR(t, 1.25f, 1e-3);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).length, 1.0f, 1e-6);
    EXPECT_EQ(knight->Get<Probe>()->count, 1);
    // Two whole loops are its exit time; it goes straight back.
    Step(20);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
    EXPECT_NEAR(HipsX(), 0.0f, 1e-4);
    EXPECT_EQ(knight->Get<Probe>()->count, 2);
    EXPECT_EQ(Journal::log, (std::vector<std::string>{"enter idle", "exit idle", "enter idle"}));
}

TEST_F(AnimatorTest, AnyStateTakesOverOnceWhileItsConditionHolds) {
    animator->SetBool("Dead", true);
    Step(1);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Fallen"));
    EXPECT_NEAR(HipsX(), -5.0f, 1e-4);
    Step(12);  // the clip has ended; the state does not restart itself
    // The log is what would show a restart: Dead is still true, and entering Fallen again would
    // add lines while the state's name stayed the same.
    EXPECT_EQ(Journal::log, (std::vector<std::string>{"enter idle", "exit idle", "enter fallen"}));
    EXPECT_GT(animator->GetCurrentStateInfo(0).normalizedTime, 1.0f);
    EXPECT_FALSE(animator->GetCurrentStateInfo(0).loop);
}

TEST_F(AnimatorTest, BlendFollowsItsParameterBetweenThresholds) {
    animator->Play("Locomotion");
    struct Case {
        float speed, hips;
    };
    // Between speeds 0 and 5 the hips go evenly from 0 to 10, so speed 1 gives 1/5 of 10 = 2.
    // Speeds outside that range hold the nearest end: 9 gives 10 and -1 gives 0.
    for (Case c : {Case{0, 0}, Case{2.5f, 5}, Case{1, 2}, Case{5, 10}, Case{9, 10}, Case{-1, 0}}) {
        animator->SetFloat("Speed", c.speed);
        Step(1);
        EXPECT_NEAR(HipsX(), c.hips, 1e-4) << "speed " << c.speed;
    }
}

TEST_F(AnimatorTest, SpeedParameterAndUnscaledAnimatorsThroughAStoppedClock) {
    animator->Play("Run");
    animator->SetFloat("Pace", 2);
    Step(5);
    // Pace doubles the rate: 5 frames are 0.25 s, times 2 over a 1 s clip is 0.5.
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-4);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).speedMultiplier, 2.0f, 1e-6);

    Animator* ghost = scene->Find("Ghost")->Get<Animator>();
    const float ghostBefore = ghost->GetCurrentStateInfo(0).normalizedTime;
    const float knightBefore = animator->GetCurrentStateInfo(0).normalizedTime;
    // With scaled time stopped the knight must hold its place, while the ghost runs on real frame
    // time: 4 * 0.05 s adds 0.2.
    engine::Time::SetTimeScale(0);
    Step(4);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, knightBefore, 1e-6);
    EXPECT_NEAR(ghost->GetCurrentStateInfo(0).normalizedTime, ghostBefore + 0.2f, 1e-4);
    // The scale is global to the engine's clock, so it is put back before the test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, UpperLayersOverrideByTheirWeightOrAddTheirMotion) {
    Object* layered = scene->Find("Layered");
    Animator* a = layered->Get<Animator>();
    const auto x = [&] { return layered->Find("Armature/Hips")->transform().LocalPosition().x; };
    Step(1);
    // An overriding layer mixes by weight: 10 + 0.5 * (-5 - 10) = 2.5.
    EXPECT_NEAR(x(), 2.5f, 1e-4);  // running at 10, leaning half way to -5
    a->SetLayerWeight(2, 1);
    a->Play("Flinch", 2);
    Step(10);  // the flinch has moved 4 from where it began
    // An adding layer puts its motion on top of the mix below it: 2.5 + 4 = 6.5.
    EXPECT_NEAR(x(), 6.5f, 1e-4);
    a->SetLayerWeight(1, 0);
    Step(1);
    // With the lean at weight 0 the base pose is whole again, and the flinch still adds its 4: 10
    // + 4.
    EXPECT_NEAR(x(), 14.0f, 1e-4);
    EXPECT_NEAR(a->GetLayerWeight(0), 1.0f, 1e-6);
    a->SetLayerWeight(0, 0);  // the first layer always counts whole
    EXPECT_NEAR(a->GetLayerWeight(0), 1.0f, 1e-6);
}

TEST_F(AnimatorTest, UnknownParametersAndStatesWarnOnceAndChangeNothing) {
    std::vector<std::string> lines;
    // The listener writes to a local vector by reference, so it has to be removed before the
    // vector goes out of scope.
    const int id = engine::AddLogListener([&](engine::LogLevel, std::string_view s) { lines.emplace_back(s); });
    for (int i = 0; i < 3; ++i) {
        animator->SetFloat("Sped", 1);
        animator->SetFloat("Jump", 1);  // a trigger, not a float
        animator->Play("Flying");
    }
    engine::RemoveLogListener(id);
    // Nine calls, but three distinct mistakes: a repeated one stays quiet, so a bad name used on
    // every frame cannot flood the log.
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(animator->GetBool("Jump"));
}

TEST_F(AnimatorTest, TheSimplePlayerMovesAChildByPathAndFiresItsEventOncePerLoop) {
    Object* bobber = scene->Find("Bobber");
    Object* bobHips = bobber->Find("Armature/Hips");
    // With the frame from SetUp this makes ten, hence 0.5 s.
    Step(9);  // 0.5 s of the clip
    EXPECT_NEAR(bobHips->transform().LocalPosition().y, 0.5f, 1e-4);
    EXPECT_NEAR(bobber->Find("Armature")->transform().LocalEulerAngles().y, 45.0f, 1e-2);
    Step(52);  // 3.1 s: the event at 0.25 s of each loop has fired three times
    EXPECT_EQ(bobber->Get<Probe>()->count, 3);
    EXPECT_NEAR(bobHips->transform().LocalPosition().y, 0.1f, 1e-3);
    EXPECT_TRUE(bobber->Get<engine::Animation>()->IsPlaying("bob"));
}

TEST_F(AnimatorTest, TheSimplePlayerCrossFadesAndStopsAClipThatPlaysOnce) {
    Object& cart = Object::Create("Cart");
    // The clips address the hips by the path "Armature/Hips", so the objects made here must carry
    // just those names below the player.
    Object& hipsOfCart = Object::Create("Hips", &Object::Create("Armature", &cart));
    cart.Add<Probe>();
    auto& player = cart.Add<engine::Animation>();
    player.playAutomatically = false;
    player.AddClip(engine::Assets::Load<engine::AnimationClip>("animation/clips/idle.yaml"));
    player.AddClip(engine::Assets::Load<engine::AnimationClip>("animation/clips/run.yaml"));
    player.AddClip(engine::Assets::Load<engine::AnimationClip>("animation/clips/fallen.yaml"));
    const auto x = [&] { return hipsOfCart.transform().LocalPosition().x; };
    ASSERT_TRUE(player.Play("idle"));
    Step(1);
    EXPECT_NEAR(x(), 0.0f, 1e-4);
    player.CrossFade("run", 0.2f);
    // Here the first frame after the call already counts towards the fade, unlike the animator's:
    // 2 * 0.05 s is half of 0.2 s.
    Step(2);
    EXPECT_NEAR(x(), 5.0f, 1e-3);
    Step(3);
    EXPECT_NEAR(x(), 10.0f, 1e-4);
    EXPECT_FALSE(player.IsPlaying("idle"));
    EXPECT_TRUE(player.IsPlaying("run"));

    player.Play("fallen");  // half a second, once
    Step(5);
    EXPECT_NEAR(x(), -5.0f, 1e-4);
    // 11 frames make 0.55 s, past the clip's 0.5 s, so nothing is left playing.
    Step(6);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.Play("dance"));
}

TEST_F(AnimatorTest, AnEventThatDestroysTheAnimatedObjectEndsItsFrameQuietly) {
    // A Ref tests false once its object is destroyed, where a plain pointer could not be asked.
    engine::Ref<Object> doomed = scene->Find("Doomed");
    const int faults = engine::FaultCount();
    Step(3);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(Doomed::notes, 0);  // the event after the one that destroyed it does not run
    EXPECT_EQ(engine::FaultCount(), faults);
    // More frames run after the object has gone, to catch an animation system that still holds on
    // to it.
    Step(3);
    EXPECT_EQ(engine::FaultCount(), faults);
}

}  // namespace
