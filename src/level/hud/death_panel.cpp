/*
 * Runs the panel after a death: a countdown that ends in a restart, beside the offers to respawn.
 * Death fills the panel and starts CountDown, which waits out one tick and calls Tick; Tick lowers
 * the number and starts the next CountDown, or at zero calls Back on the button manager.
 * startBool_ is the shared hold: while it is false the countdown stands and taps are ignored. It
 * is false after a finished countdown, so DeathReset or SetStartBool has to raise it before the
 * next one can run.
 */
#include "level/hud/death_panel.h"

#include <string>

#include "core/inventory_script.h"
#include "core/level_asset.h"
#include "core/world_database.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "engine/widgets/rect_transform.h"
#include "level/hub/ingame_manager.h"
#include "level/hud/king_control.h"
#include "level/knight/player_script.h"
#include "level/run/checkpoints.h"
#include "level/run/script_button.h"
#include "level/share/screen_capture.h"
#include "level/share/share_image.h"

void DeathPanel::Describe(engine::Type<DeathPanel>& t) {
    t.Field("checkBalloon", &DeathPanel::checkBalloon);
    t.Field("checkBoard", &DeathPanel::checkBoard);
    t.Field("checkButton", &DeathPanel::checkButton);
    t.Field("checkCount", &DeathPanel::checkCount);
    t.Field("coinText", &DeathPanel::coinText);
    t.Field("orangeCoinText", &DeathPanel::orangeCoinText);
    t.Field("whiteText", &DeathPanel::whiteText);
    t.Field("DeathTime", &DeathPanel::DeathTime);
    t.Field("clock", &DeathPanel::clock);
    t.Field("distanceLabel", &DeathPanel::distanceLabel);
    t.Field("distanceText", &DeathPanel::distanceText);
    t.Field("skullAnim", &DeathPanel::skullAnim);
    t.Field("countDownSound", &DeathPanel::countDownSound);
    t.Field("lastCountDownSound", &DeathPanel::lastCountDownSound);
    t.Field("Buttons", &DeathPanel::Buttons);
    t.Field("skipButton", &DeathPanel::skipButton);
    t.Field("tickWaitTime", &DeathPanel::tickWaitTime);
    t.Field("deathCounter", &DeathPanel::deathCounter);
    t.Operation("Death", &DeathPanel::Death);
    t.Operation("SetButtons", &DeathPanel::SetButtons);
    t.Operation("DeathReset", &DeathPanel::DeathReset);
    t.Operation("ShareDeath", &DeathPanel::ShareDeath);
    t.Operation("SetStartBool", &DeathPanel::SetStartBool);
}

void DeathPanel::OnCreate() {
    audioPlayer = object().Get<engine::AudioSource>();
    SetDeathTimer(DeathTime);
}

// Changes to the number go through here, so that the clock label keeps showing the same value.
void DeathPanel::SetDeathTimer(int32_t v) {
    deathTimer_ = v;
    if (clock) clock->SetText(std::to_string(v));
}

void DeathPanel::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip && audioPlayer) audioPlayer->PlayOneShot(clip);
}

void DeathPanel::Death() {
    object().SetActive(true);
    // Over every other piece of the HUD while it is up.
    if (auto* rect = object().Get<engine::widgets::RectTransform>()) rect->SetAsLastSibling();
    SetDeathTimer(DeathTime);
    if (skipButton) {
        IngameManager* hub = IngameManager::Instance();
        const LevelAsset* level = WorldDatabase::CurrentLevel();
        skipButton->SetActive(!(hub && hub->isTutorial) && !(level && level->IsBonus()));
    }
    // The range starts at 1, apart from the 0 that DeathReset puts back.
    if (skullAnim) skullAnim->SetFloat("random", static_cast<float>(engine::Random::Range(1, 13)));
    PlayOnce(countDownSound);
    // Drops a countdown still running from an earlier call; two together would tick twice as
    // often.
    StopAllRoutines();
    StartRoutine(CountDown());
    auto* hub = IngameManager::Instance();
    if (distanceLabel) distanceLabel->SetText("Distance left");
    if (distanceText && hub && hub->Player) distanceText->SetText(std::to_string(hub->Player->Progress()) + "m");
    if (hub && hub->KingManager) hub->KingManager->HideKing();
    if (coinText) {
        // Without a button manager the price is 0 and the text stays white. At a price of 50, 49
        // coins give orange and 50 give white.
        const int64_t price = hub && hub->ButtonManager ? hub->ButtonManager->CurrentCheckCoinCost : 0;
        coinText->color = InventoryScript::Coin() < price ? orangeCoinText : whiteText;
    }
    if (deathCounter) {
        deathCounter->StartAnim();
        deathCounter->UpCounter();
    }
}

// Covers a single tick and then ends; the chain goes on through Tick. It leaves the outer loop
// once a full wait has passed without a hold.
engine::Routine DeathPanel::CountDown() {
    for (;;) {
        // A held countdown shows its full length, and starts again from it once it is let go.
        while (!startBool_) {
            co_await engine::NextFrame{};
            SetDeathTimer(DeathTime);
        }
        // The wait between two ticks, in game time; a hold that comes during it holds at once.
        double waited = 0;
        // A hold during the wait ends this loop early and the time waited so far is dropped: the
        // outer loop goes back to holding, and a fresh full wait follows the release.
        while (startBool_ && waited < tickWaitTime) {
            co_await engine::NextFrame{};
            waited += engine::Time::DeltaTime();
        }
        if (startBool_) break;
    }
    Tick();
}

// Reached from CountDown and from a tap. With a DeathTime of 5 and a wait of 1, untouched, it runs
// five times, showing 4, 3, 2, 1 and 0, and the restart comes after about five game seconds.
void DeathPanel::Tick() {
    SetDeathTimer(deathTimer_ - 1);
    PlayOnce(countDownSound);
    // A countdown held at this moment does not end the panel: the new CountDown sits in its hold
    // and goes back to the full number.
    if (deathTimer_ > 0 || !startBool_) {
        StartRoutine(CountDown());
        return;
    }
    PlayOnce(lastCountDownSound);
    // Lowered before Back, so that taps during the restart do nothing.
    startBool_ = false;
    if (auto* hub = IngameManager::Instance(); hub && hub->ButtonManager) hub->ButtonManager->Back();
}

void DeathPanel::OnPointerDown(const engine::widgets::PointerEvent&) {
    // A held countdown (a question, a video, the share window, a respawn paid for) ignores taps.
    if (!startBool_ || deathTimer_ <= 0) return;
    // The wait under way must go first, or it would tick as well as the tap. Each accepted tap
    // thus takes one off the number and starts a whole new wait.
    StopAllRoutines();
    Tick();
}

void DeathPanel::SetButtons(bool show) {
    auto* hub = IngameManager::Instance();
    // The position (0, 0) stands for no checkpoint reached, so a real checkpoint must not lie
    // exactly there.
    const bool reached = hub && hub->CheckPoints && hub->CheckPoints->CurrentCheckpoint() != glm::vec2(0);
    // Without a checkpoint reached there is nowhere to go back to: no offer to pay for one.
    if (Buttons) Buttons->SetActive(show && reached);
    if (checkCount) checkCount->SetText(std::to_string(InventoryScript::Checkpoint()));
    // In the tutorial a respawn needs no credit. Elsewhere, with a checkpoint reached and a count
    // of 0, the button is disabled and the board replaces the balloon; with a count of 1 it is the
    // other way round.
    const bool credit = InventoryScript::Checkpoint() > 0 || (hub && hub->isTutorial);
    if (checkButton) checkButton->SetInteractable(reached && credit);
    if (checkBalloon) checkBalloon->SetActive(reached && credit);
    if (checkBoard) checkBoard->SetActive(reached && !credit);
    if (hub && hub->ButtonManager) hub->ButtonManager->SetButtonsAlphaOff();
}

// Puts the panel back to its state before a death: full number, hold released, offers hidden. It
// does not start a countdown; Death does that.
void DeathPanel::DeathReset() {
    if (skullAnim && skullAnim->object().ActiveInHierarchy()) skullAnim->SetFloat("random", 0);
    SetDeathTimer(DeathTime);
    startBool_ = true;
    SetButtons(false);
    auto* hub = IngameManager::Instance();
    if ((!hub || !hub->isTutorial) && hub && hub->ScreenCapture) hub->ScreenCapture->CancelDelayedSnapshot();
    // The king's advice goes with the death it was about.
    if (hub && hub->KingManager) hub->KingManager->HideAdviceKing();
}

void DeathPanel::ShareDeath() {
    // The window holds the countdown while it is open.
    startBool_ = false;
    // The listener may outlive the panel, so it holds a Ref and tests it instead of using a bare
    // pointer.
    engine::Ref<DeathPanel> self = this;
    ShareImage::OnScreenClosed.Add(this, [self] {
        if (self) self->SetStartBool(true);
    });
    // The listener is added before the window opens, so that no closing is missed and the
    // countdown is let go again.
    if (!ShareImage::Show(ScreenCapture::result, ShareImage::ShareMessage())) {
        // No window could be made: nothing holds the countdown any more.
        ShareImage::OnScreenClosed.Clear();
        startBool_ = true;
    }
}

void DeathCounter::Describe(engine::Type<DeathCounter>& t) {
    t.Field("anim", &DeathCounter::anim);
    t.Field("counter", &DeathCounter::counter);
    t.Field("animCap", &DeathCounter::animCap);
    t.Operation("StartAnim", &DeathCounter::StartAnim);
    t.Operation("UpCounter", &DeathCounter::UpCounter);
}

// In the tutorial the badge's parent is left as it is and no animation is chosen.
void DeathCounter::StartAnim() {
    auto* hub = IngameManager::Instance();
    if (hub && hub->isTutorial) return;
    if (auto* parent = object().Parent()) parent->SetActive(true);
    if (anim) anim->SetFloat("index", static_cast<float>(engine::Random::Range(1, animCap + 1)));
}

// Counts nothing itself: it copies the tracker's number, so the tracker must have added this death
// before DeathPanel::Death runs for the badge to include it.
void DeathCounter::UpCounter() {
    auto* hub = IngameManager::Instance();
    if (counter && hub && hub->CheckTracker) counter->SetText(std::to_string(hub->CheckTracker->deaths));
}
