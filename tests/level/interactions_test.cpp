// Scene-configured actions (touch, timer, tutorial hints) and the knight's footsteps and lost limbs.
#include "level/tutorial/interactions.h"

#include <algorithm>

#include "core/sound_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/loader.h"
#include "level/knight/knight_model.h"
#include "level/knight/steps.h"
#include "level_fixture.h"

namespace {

// Builds small triggers and timers inside a running level and observes them through a target
// object: Make hides the target, and a fired action shows it. Contacts and knight events are
// raised by hand, so no test depends on bringing bodies together.
class InteractionsTest : public LevelTest {
protected:
    /// A trigger contact, as physics reports it.
    static void Touch(engine::Component& c, engine::Collider& other) { c.OnTriggerEnter(other); }
    /// An object with one component, and a target whose visibility its action switches.
    template <class T>
    T& Make(const char* name, engine::Object*& target) {
        engine::Object& o = engine::Object::Create(name);
        target = &engine::Object::Create(std::string(name) + "Target");
        target->SetActive(false);
        T& c = o.Add<T>();
        // A single call is configured to set the target active. As the target starts hidden, its
        // state alone tells whether the action has fired.
        c.DoWhenInteract.calls.push_back({});
        c.DoWhenInteract.calls.back().activate = target;
        c.DoWhenInteract.calls.back().arg = true;
        return c;
    }
};

TEST_F(InteractionsTest, ATimerFiresOnceAtItsTimeAndARepeatingOneAtEachEnabling) {
    StartLevel("w0c0c0l1");
    Step();
    engine::Object* onceTarget = nullptr;
    TimerToInteract& once = Make<TimerToInteract>("Once", onceTarget);
    // The fields are set right after the component is made and before any frame runs, so the timer
    // starts with this time.
    once.time = 0.5f;
    engine::Object* againTarget = nullptr;
    TimerToInteract& again = Make<TimerToInteract>("Again", againTarget);
    again.time = 0.5f;
    again.repeatOnEnabled = true;
    // Disabled before its time: nothing for that enabling.
    Seconds(0.25);
    // Switched off at 0.25 s, half its time. The next half second passes the 0.5 s mark for both
    // timers, but only the one left enabled may fire.
    again.SetEnabled(false);
    Seconds(0.5);
    EXPECT_TRUE(onceTarget->ActiveSelf());
    EXPECT_FALSE(againTarget->ActiveSelf());
    again.SetEnabled(true);
    // Enabling starts a wait of its own, and 0.6 s covers it in full.
    Seconds(0.6);
    EXPECT_TRUE(againTarget->ActiveSelf());
}

TEST_F(InteractionsTest, ATriggerWithATagFiresOnlyForThatTagAndHintsOnlyForTheDeadKnight) {
    StartLevel("w0c0c0l1");
    Step();
    engine::Object* anyTarget = nullptr;
    InteractionOnTrigger& any = Make<InteractionOnTrigger>("Any", anyTarget);
    engine::Object* playerTarget = nullptr;
    InteractionOnTrigger& onlyPlayer = Make<InteractionOnTrigger>("OnlyPlayer", playerTarget);
    // The other trigger keeps its default tag and reacts to the spikes as well; this one must
    // ignore them and wait for the knight's body.
    onlyPlayer.tagToTrigger = "Player";
    Step();
    engine::Collider& spikes = *engine::World::Current().FindWithTag("sword")->Get<engine::BoxCollider>();
    engine::Collider& body = *Knight().characterCollider;
    Touch(any, spikes);
    Touch(onlyPlayer, spikes);
    EXPECT_TRUE(anyTarget->ActiveSelf());
    EXPECT_FALSE(playerTarget->ActiveSelf());
    Touch(onlyPlayer, body);
    EXPECT_TRUE(playerTarget->ActiveSelf());

    engine::Object* hintTarget = nullptr;
    TutorialHint& hint = Make<TutorialHint>("Hint", hintTarget);
    Step();
    // The hint needs two things at once, a dead knight and his own body as the contact. Marking
    // him dead first leaves the contact as the only difference between the two touches below.
    Knight().SetIsDead(true);
    Touch(hint, spikes);
    EXPECT_FALSE(hintTarget->ActiveSelf()) << "a dead knight's hints wait for him";
    Touch(hint, body);
    EXPECT_TRUE(hintTarget->ActiveSelf());
    Knight().SetIsDead(false);
}

TEST_F(InteractionsTest, FootstepsKeepToTheirPaceButAStopOrLandingPlaysOneAtOnce) {
    StartLevel("w0c0c0l1");
    Seconds(1);  // past his landing at the start, which plays one at once
    Steps& steps = *Knight().steps;
    steps.StepSoundDelay = 1;
    int played = 0;
    for (int i = 0; i < 120; ++i) {
        // The flag is read before the call, because a call that plays a step clears it. Over 120
        // frames it is found set at the start and again after the one-second delay, hence two.
        if (steps.canPlayStep) ++played;
        steps.PlayStepSound();
        Step();
    }
    EXPECT_EQ(played, 2) << "two seconds at one a second";
    steps.PlayStepSound();
    EXPECT_FALSE(steps.canPlayStep);
    // Setting the flag cuts the wait short. The next call then plays at once and blocks again, so
    // the usual pace resumes from there.
    steps.canPlayStep = true;  // as a stop or a landing unblocks it
    steps.PlayStepSound();
    EXPECT_FALSE(steps.canPlayStep);
}

TEST_F(InteractionsTest, TheBlackKnightLosesAPartAtEachHitAndGetsThemBackAfterSix) {
    StartLevel("w0c0c0l1");
    Step();
    engine::Object& model = engine::Object::Create("Model");
    std::vector<engine::Object*> parts;
    LimbManager& limbs = model.Add<LimbManager>();
    limbs.knightType = LimbManager::type::BlackKnight;
    for (int i = 0; i < 6; ++i) {
        parts.push_back(&engine::Object::Create("Part" + std::to_string(i), &model));
        limbs.Limbs.emplace_back(parts.back());
    }
    Step();
    for (int hit = 1; hit <= 6; ++hit) {
        PlayerScript::OnHit.Raise();
        // The reset follows each hit on purpose: were it to restore the parts, the count would
        // never get past zero.
        PlayerScript::OnReset.Raise();  // deaths between the hits keep the losses
        const int hidden =
            static_cast<int>(std::count_if(parts.begin(), parts.end(), [](auto* p) { return !p->ActiveSelf(); }));
        // Three hits hide three parts and five hide five; the sixth brings them all back, so the
        // count drops to 0.
        EXPECT_EQ(hidden, hit < 6 ? hit : 0) << "after hit " << hit;
    }
    EXPECT_TRUE(parts[0]->ActiveSelf()) << "the first part is never lost";
}

TEST_F(InteractionsTest, TheIronJesterCracksAtAHitAndIsWholeAtTheNextReset) {
    StartLevel("w0c0c0l1");
    Step();
    engine::Object& model = engine::Object::Create("Model");
    engine::Object& broken = engine::Object::Create("Broken", &model);
    engine::Object& whole = engine::Object::Create("Whole", &model);
    broken.SetActive(false);
    LimbManager& limbs = model.Add<LimbManager>();
    limbs.knightType = LimbManager::type::IronJester;
    // The order matters for this type: the broken model comes first and the whole one second, and
    // a hit swaps which is shown.
    limbs.Limbs = {&broken, &whole};
    Step();
    PlayerScript::OnHit.Raise();
    EXPECT_TRUE(broken.ActiveSelf());
    EXPECT_FALSE(whole.ActiveSelf());
    // Here, unlike with the Black Knight, a reset does undo the damage.
    PlayerScript::OnReset.Raise();
    EXPECT_FALSE(broken.ActiveSelf());
    EXPECT_TRUE(whole.ActiveSelf());
}

}  // namespace
