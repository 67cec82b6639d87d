#pragma once
// After a fatal hit: how far the finish was, a countdown to a restart from the start, and the offers
// to go back to the last checkpoint. A tap makes the countdown go faster; questions, videos and the
// share window hold it.
#include <cstdint>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_events.h"

class DeathCounter;

class DeathPanel : public engine::Component, public engine::widgets::PointerDownHandler {
public:
    engine::Ref<engine::Object> checkBalloon;  ///< shown when the checkpoint button can be used
    engine::Ref<engine::Object> checkBoard;    ///< shown when a checkpoint exists but no credit pays for it
    engine::Ref<engine::widgets::Button> checkButton;
    engine::Ref<engine::widgets::Label> checkCount;
    engine::Ref<engine::widgets::Label> coinText;  ///< the price of a coin respawn
    engine::Color orangeCoinText{1, 0.62f, 0.2f, 1};
    engine::Color whiteText{1, 1, 1, 1};
    int32_t DeathTime = 5;  ///< seconds of the countdown
    engine::Ref<engine::widgets::Label> clock;
    engine::Ref<engine::widgets::Label> distanceLabel, distanceText;
    engine::Ref<engine::Animator> skullAnim;
    engine::Ref<engine::AudioSource> audioPlayer;
    std::shared_ptr<engine::AudioClip> countDownSound, lastCountDownSound;
    engine::Ref<engine::Object> Buttons;  ///< the group of respawn offers
    /// The panel's skip, hidden where the pause screen's is: in the tutorial and on bonus levels.
    engine::Ref<engine::Object> skipButton;
    float tickWaitTime = 1;  ///< game seconds between two ticks
    engine::Ref<DeathCounter> deathCounter;

    bool StartBool() const { return startBool_; }
    void SetStartBool(bool v) { startBool_ = v; }
    int32_t DeathTimer() const { return deathTimer_; }
    void SetDeathTimer(int32_t v);

    void Death();
    void SetButtons(bool show);
    void DeathReset();
    void ShareDeath();

    void OnPointerDown(const engine::widgets::PointerEvent& e) override;

    static void Describe(engine::Type<DeathPanel>& t);

protected:
    void OnCreate() override;

    bool startBool_ = true;

private:
    engine::Routine CountDown();
    void Tick();
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
    int32_t deathTimer_ = 0;
};

/// The badge of the deaths of the current attempt.
class DeathCounter : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::widgets::Label> counter;
    int32_t animCap = 1;

    void StartAnim();
    void UpCounter();

    static void Describe(engine::Type<DeathCounter>& t);
};
