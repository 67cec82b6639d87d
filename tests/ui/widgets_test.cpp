/*
 * Drives the interface components on a stepped clock of 30 frames a second and checks the scale,
 * text, sprite or enabled state they leave. A test makes an object, sets its component up before
 * it starts, then steps. Step and Seconds move real time even while the time scale is 0, which is
 * how the tests tell components on real time from those on game time. The time scale, input block,
 * inventory and active character are static and outlast an object.
 */
#include "menus/characters/character_change.h"
#include "ui/close_by_time.h"
#include "ui/curve_animation.h"
#include "ui/hint.h"
#include "ui/menu_input.h"
#include "ui/size_animations.h"
#include "ui/stop_interaction_update.h"
#include "ui/transform_animation.h"
#include "ui/update_quantity.h"
#include "ui_fixture.h"

namespace {

class WidgetsTest : public UiTest {
protected:
    engine::Object& Make(const char* name) {
        engine::Object& o = engine::Object::Create(name);
        o.Add<engine::widgets::RectTransform>();
        return o;
    }
    /// A component added disabled, set up, then enabled.
    template <class T>
    T& AddOff(engine::Object& o) {
        // On an active object the component is created by this call, before it is switched off, so
        // a field read at creation has already been read with its default. Use this for fields
        // read on enabling; otherwise deactivate the object before adding.
        T& c = o.Add<T>();
        c.SetEnabled(false);
        return c;
    }
};

TEST_F(WidgetsTest, BlockerHoldsTheMapInputAndReleasesItAfterADelay) {
    engine::Object& o = Make("Window");
    auto& blocker = AddOff<StopInteractionUpdate>(o);
    blocker.SetEnabled(true);
    Step();
    EXPECT_TRUE(MenuInput::StopAllInteraction());
    MenuInput::SetStopAllInteraction(false);  // other code clearing it within a frame
    Step();
    EXPECT_TRUE(MenuInput::StopAllInteraction());
    blocker.SetEnabled(false);
    // Two frames make 0.067 s, short of the 0.1 s delay; the next two bring it to 0.133 s, past
    // it.
    Step(2);
    EXPECT_TRUE(MenuInput::StopAllInteraction());  // 0.1 s of game time later
    Step(2);
    EXPECT_FALSE(MenuInput::StopAllInteraction());
}

TEST_F(WidgetsTest, ARaiseCancelsAPendingRelease) {
    MenuInput::SetStopAllInteraction(true);
    MenuInput::SetStopAllInteraction(false);
    Step();
    MenuInput::SetStopAllInteraction(true);
    // Six frames are 0.2 s, twice the release delay, so a release left over from the earlier
    // clearing would have shown by now.
    Step(6);
    EXPECT_TRUE(MenuInput::StopAllInteraction());
}

TEST_F(WidgetsTest, BlockerOutsideTheMapDoesNothing) {
    engine::Object& o = Make("Window");
    auto& blocker = AddOff<StopInteractionUpdate>(o);
    // Without this the window would go with the first scene, and blocker would dangle after the
    // load.
    eng.world().KeepAcrossLoads(o);
    eng.world().LoadSceneAsync("second");
    Step(3);
    ASSERT_EQ(eng.world().ActiveScene()->Name(), "second");
    EXPECT_FALSE(blocker.onMundo);
    blocker.SetEnabled(true);
    Step(3);
    EXPECT_FALSE(MenuInput::StopAllInteraction());
}

TEST_F(WidgetsTest, TransformFadeOutJumpsToTheTopThenShrinksAndDisables) {
    engine::Object& o = Make("Pulse");
    auto& a = AddOff<TransformAnimation>(o);
    a.type = 2;
    a.SetEnabled(true);
    Step(5);
    ASSERT_GT(o.transform().LocalScale().x, 1);
    // No step comes between this call and the check, so the jump to the top has to happen inside
    // FadeOut.
    a.FadeOut();
    EXPECT_GT(o.transform().LocalScale().x, 1.09f);  // restarted from _maxSize
    Seconds(1);
    EXPECT_FALSE(a.Enabled());
    EXPECT_NEAR(o.transform().LocalScale().x, 1, 1e-5f);

    a.FadeOut();  // already at _minSize: disabled at once, no tween
    EXPECT_FALSE(a.Enabled());
}

TEST_F(WidgetsTest, TransformGroupsPauseOnGameTime) {
    engine::Object& o = Make("Pulse");
    auto& a = AddOff<TransformAnimation>(o);
    a.type = 2;
    a._loopsBeforeDelay = 2;
    a._delay = 2;
    a.SetEnabled(true);
    engine::Time::SetTimeScale(0);
    Seconds(2.5);  // two ping-pongs of about 1 s each on real time, then the pause waits
    const glm::vec3 rest = o.transform().LocalScale();
    EXPECT_NEAR(rest.x, 1, 1e-4f);
    // A pause counted on real time would end about 1.5 s into this wait, and the scale would be
    // moving again by its end.
    Seconds(3);
    EXPECT_EQ(o.transform().LocalScale(), rest);
    engine::Time::SetTimeScale(1);
    // The 2 s pause runs out in game time, leaving about 0.3 s of the next pulse to show.
    Seconds(2.3);
    EXPECT_GT(o.transform().LocalScale().x, 1.001f);
}

TEST_F(WidgetsTest, PulsingButtonFreezesWhileItCannotBePressed) {
    engine::Object& o = Make("Play");
    auto& btn = o.Add<engine::widgets::Button>();
    auto& pulse = AddOff<SizePingPongButtonAnimation>(o);
    pulse.SetEnabled(true);
    Step(6);
    btn.SetInteractable(false);
    Step();
    const glm::vec3 frozen = o.transform().LocalScale();
    EXPECT_GT(frozen.x, 1);
    Step(10);
    EXPECT_EQ(o.transform().LocalScale(), frozen);
    btn.SetInteractable(true);
    Step();
    EXPECT_LT(o.transform().LocalScale().x, frozen.x);  // afresh from _minSize
}

TEST_F(WidgetsTest, SizeLerpPlaysInAndFadesOutDisabled) {
    engine::Object& o = Make("Card");
    auto& s = AddOff<SizeLerpAnimation>(o);
    s.Play();
    EXPECT_TRUE(s.Enabled());
    Seconds(0.6);
    EXPECT_NEAR(o.transform().LocalScale().x, 1, 1e-5f);
    s.FadeOut();
    Seconds(0.6);
    EXPECT_FALSE(s.Enabled());
    EXPECT_EQ(o.transform().LocalScale(), glm::vec3(0));
}

TEST_F(WidgetsTest, CurveOfNoDurationDisablesItself) {
    engine::Object& o = Make("Prop");
    auto& c = AddOff<CurveAnimation>(o);
    c._duration = 0;
    c.SetEnabled(true);
    EXPECT_FALSE(c.Enabled());
}

TEST_F(WidgetsTest, CurveFollowsTheGameClock) {
    engine::Object& o = Make("Prop");
    o.SetActive(false);  // the writer is chosen at creation
    auto& c = o.Add<CurveAnimation>();
    c._type = 2;
    c._minValue = glm::vec3(1);
    c._maxValue = glm::vec3(3);
    c._duration = 10;
    o.SetActive(true);
    Seconds(1);
    // The share of the 10 s duration on the game clock: at a fixed time of 1 s it is 0.1, and the
    // scale 1.2.
    const float t = static_cast<float>(engine::Time::FixedTime()) / 10;
    EXPECT_NEAR(o.transform().LocalScale().x, 1 + 2 * t, 0.01f);
}

TEST_F(WidgetsTest, CoinCounterRefreshesOnGameTimeAndPulsesOncePerChange) {
    InventoryScript::SetCoin(7);
    engine::Object& o = Make("Coins");
    auto& label = o.Add<engine::widgets::Label>();
    auto& q = o.Add<UpdateQuantity>();
    EXPECT_EQ(label.Text(), "7");
    Step();
    InventoryScript::SetCoin(12);
    engine::Time::SetTimeScale(0);
    Seconds(2);
    EXPECT_EQ(label.Text(), "7");
    engine::Time::SetTimeScale(1);
    float peak = 0;
    for (int i = 0; i < 75; ++i) {
        Step();
        // The pulse rises and falls between the checks, so only the highest scale seen tells how
        // far it went.
        peak = std::max(peak, o.transform().LocalScale().x);
        if (i == 30) EXPECT_EQ(label.Text(), "12");  // within a second of game time
    }
    EXPECT_NEAR(peak, 1.1f, 1e-3f);
    Seconds(2);
    EXPECT_NEAR(o.transform().LocalScale().x, 1, 1e-4f);  // no change, no pulse
    EXPECT_TRUE(q.isUpdating());
}

TEST_F(WidgetsTest, CounterWithoutPollingChangesOnlyWhenAsked) {
    InventoryScript::SetSkipStage(2);
    engine::Object& o = Make("Skips");
    auto& label = o.Add<engine::widgets::Label>();
    auto& q = o.Add<UpdateQuantity>();
    q.frequency = 0;  // read at creation: the object is active, so it was created already
    q.qtdToUpdate = UpdateQuantity::Products::SkipLevel;
    engine::Object& p = Make("Skips2");
    // Inactive while it is set up, so creation finds the frequency of 0. Activation then fills the
    // label once and the component disables itself, which is why UpdateNow has to work on a
    // disabled one.
    p.SetActive(false);
    auto& label2 = p.Add<engine::widgets::Label>();
    auto& q2 = p.Add<UpdateQuantity>();
    q2.frequency = 0;
    q2.qtdToUpdate = UpdateQuantity::Products::SkipLevel;
    p.SetActive(true);
    EXPECT_FALSE(q2.Enabled());
    EXPECT_EQ(label2.Text(), "2");
    InventoryScript::SetSkipStage(5);
    Seconds(2);
    EXPECT_EQ(label2.Text(), "2");
    q2.UpdateNow();
    EXPECT_EQ(label2.Text(), "5");
    (void)label;
}

TEST_F(WidgetsTest, CharacterCounterShowsThePictureOfTheActiveCharacter) {
    CharacterChange::SetActiveChar(Knight);
    engine::Object& o = Make("Portrait");
    o.SetActive(false);
    auto& image = o.Add<engine::widgets::Image>();
    auto& q = o.Add<UpdateQuantity>();
    q.qtdToUpdate = UpdateQuantity::Products::Character;
    // The sprites are empty but separate objects, so the pointers alone tell them apart; chars is
    // looked up by the character's value, so they go in that order.
    for (int c = Knight; c <= ChubbyKnight; ++c) q.chars.push_back(std::make_shared<engine::render::Sprite>());
    o.SetActive(true);
    EXPECT_EQ(image.sprite, q.chars[Knight]);
    CharacterChange::SetActiveChar(IronJester);
    float peak = 0;
    for (int i = 0; i < 75; ++i) {
        Step();
        peak = std::max(peak, o.transform().LocalScale().x);
    }
    EXPECT_EQ(image.sprite, q.chars[IronJester]);
    EXPECT_NEAR(peak, 1.1f, 1e-3f);  // a change of character pulses like any other change
    CharacterChange::SetActiveChar(Knight);
}

TEST_F(WidgetsTest, CloseByTimeHidesAfterItsWaitAndCancelsWhenHiddenEarlier) {
    engine::Object& o = Make("Toast");
    o.Add<CloseByTime>();
    Seconds(2.9);
    EXPECT_TRUE(o.ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(o.ActiveSelf());

    o.SetActive(true);
    Seconds(1);
    o.SetActive(false);
    o.SetActive(true);
    // Now 3.5 s since the first showing but 2.5 s since the second: a surviving first wait would
    // have hidden the object.
    Seconds(2.5);
    EXPECT_TRUE(o.ActiveSelf());  // the earlier wait was dropped
}

TEST_F(WidgetsTest, HintStandsStraightOnceDisabled) {
    engine::Object& o = Make("Hint");
    auto& h = o.Add<Hint>();
    Step(10);
    EXPECT_NEAR(o.transform().LocalEulerAngles().z, 10, 0.5f);
    h.SetEnabled(false);
    Step(2);
    // An exact match, unlike the tolerance above: the tilt is reset to no rotation, not eased
    // close to it.
    EXPECT_EQ(o.transform().LocalRotation(), glm::quat(1, 0, 0, 0));
}

}  // namespace
