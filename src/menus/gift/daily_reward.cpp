/*
 * Runs the daily gift from the clock's answer to the granted reward. Fetch asks the internet
 * clock, OnClockResult takes the answer, and Evaluate combines it with the day index and last
 * collection time in PlayerPrefs to choose between a waiting gift and a countdown. The buttons,
 * shake, message and slots are then set to match. available_ guards the grant: Evaluate alone
 * raises it, and Collect lowers it before doing anything else. When the countdown runs out, its
 * routine fetches again, so the next gift goes through the same path. An open screen holds the
 * MenuInput block until CloseScreen releases it.
 */
#include "menus/gift/daily_reward.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/analytics.h"
#include "core/extension_methods.h"
#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "engine/scene/codec.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "platform/http.h"
#include "services/ad_script.h"
#include "ui/menu_input.h"
#include "ui/pop_up.h"
#include "ui/size_animations.h"

using Ledgerwick::PlayerPrefs;

namespace {

const engine::Color kWhite{1, 1, 1, 1};
// DoubleQuantity multiplies by this and NormalQuantity divides by it, so a label of size 40 goes
// to 60 and back to 40.
constexpr float kDoubleScale = 1.5f;

bool Shown(const engine::Ref<engine::Object>& o) { return o && o->ActiveInHierarchy(); }

}  // namespace

void DailyReward::RewardUnit::Describe(engine::Type<RewardUnit>& t) {
    t.Field("type", &RewardUnit::type);
    t.Field("amount", &RewardUnit::amount);
}

// Turns the slot into one inventory call: an amount of 5 with multiplier 2 adds 10. A type without
// a case here grants nothing, so a new consumable needs its own case.
void DailyReward::RewardUnit::Collect(int32_t multiplier) const {
    const int n = amount * multiplier;
    switch (type) {
        case ConsumableType::Coin:
            InventoryScript::UpCoin(n, true);
            break;
        case ConsumableType::Checkpoint:
            InventoryScript::UpCheckpoint(n, true);
            break;
        case ConsumableType::Slow:
            InventoryScript::UpSlow(n, true);
            break;
        case ConsumableType::Shield:
            InventoryScript::UpShield(n, true);
            break;
        case ConsumableType::Fast:
            InventoryScript::UpFast(n, true);
            break;
        case ConsumableType::Teleport:
            InventoryScript::UpTeleport(n, true);
            break;
        case ConsumableType::SkipStage:
            InventoryScript::UpSkipStage(n, true);
            break;
    }
}

void DailyReward::Group::Describe(engine::Type<Group>& t) {
    t.Field("group", &Group::group);
    t.Field("icon", &Group::icon);
    t.Field("quantity", &Group::quantity);
    t.Field("badge", &Group::badge);
    t.Field("number", &Group::number);
    t.Field("collectMark", &Group::collectMark);
    t.Field("animation", &Group::animation);
    t.Field("isDouble", &Group::isDouble);
}

// Sets a slot's whole look in one go, skipping widgets that are not assigned. The quantity label
// shares the icon's colour, while the day number has its own. A null mark hides the mark widget.
void DailyReward::Group::ChangeAspect(engine::Color iconColor, std::shared_ptr<engine::render::Sprite> badgeSprite,
                                      engine::Color numberColor, std::shared_ptr<engine::render::Sprite> mark) {
    if (icon) icon->color = iconColor;
    if (quantity) quantity->color = iconColor;
    if (badge) {
        badge->SetSprite(std::move(badgeSprite));
        badge->color = iconColor;
    }
    if (number) number->color = numberColor;
    if (collectMark) {
        // The null test has to come before the move below, which leaves mark empty.
        collectMark->object().SetActive(mark != nullptr);
        if (mark) collectMark->SetSprite(std::move(mark));
    }
}

// isDouble makes this safe to repeat: a second call leaves the size alone instead of growing it to
// 2.25 times.
void DailyReward::Group::DoubleQuantity() {
    if (!isDouble && quantity) quantity->fontSize *= kDoubleScale;
    isDouble = true;
}

// Undoes DoubleQuantity only where it was applied, so ChangeGroups can call it on every slot. It
// restores the font size, not the text.
void DailyReward::Group::NormalQuantity() {
    if (isDouble && quantity) quantity->fontSize /= kDoubleScale;
    isDouble = false;
}

// Registers the configurable fields and the operations. The progress itself (dayCollected,
// lastDay) is left out, since Evaluate reads it from PlayerPrefs.
void DailyReward::Describe(engine::Type<DailyReward>& t) {
    t.Field("rewards", &DailyReward::rewards);
    t.Field("groups", &DailyReward::groups);
    t.Field("normalBadge", &DailyReward::normalBadge);
    t.Field("theDayBadge", &DailyReward::theDayBadge);
    t.Field("checkIcon", &DailyReward::checkIcon);
    t.Field("collectIcon", &DailyReward::collectIcon);
    t.Field("collectedColor", &DailyReward::collectedColor);
    t.Field("theDayNumberColor", &DailyReward::theDayNumberColor);
    t.Field("giftScreen", &DailyReward::giftScreen);
    t.Field("giftCollectButton", &DailyReward::giftCollectButton);
    t.Field("videoDoubleButton", &DailyReward::videoDoubleButton);
    t.Field("giftAnimator", &DailyReward::giftAnimator);
    t.Field("lojaTela", &DailyReward::lojaTela);
    t.Field("settingTela", &DailyReward::settingTela);
    t.Field("collectMsg", &DailyReward::collectMsg);
    t.Field("tapToCollect", &DailyReward::tapToCollect);
    t.Field("comeBackTomorrow", &DailyReward::comeBackTomorrow);
    t.Field("collectSound", &DailyReward::collectSound);
    t.Operation("Collect", &DailyReward::Collect);
    t.Operation("DoubleRewards", &DailyReward::DoubleRewards);
    t.Operation("OpenScreen", &DailyReward::OpenScreen);
    t.Operation("CloseScreen", &DailyReward::CloseScreen);
}

// The buttons start off because no gift may be taken before the clock has answered. Missing keys
// are seeded with an empty date and index -1, which makes slot 0 the first to collect.
void DailyReward::OnCreate() {
    SetButtons(false);
    if (!PlayerPrefs::HasKey(kLastDayKey))
        PlayerPrefs::SetString(kLastDayKey, ExtensionMethods::DateTimeStringBinary(core::DateTime{}));
    if (!PlayerPrefs::HasKey(kDayIndexKey)) PlayerPrefs::SetInt(kDayIndexKey, dayCollected);
    Probe();
    Fetch();
}

void DailyReward::OnEnable() {
    // If enableTimer is false, SlowUpdate skips its loop, waits one refresh and fetches, so
    // enabling the component also leads to a new clock result.
    if (!slowUpdate.Running()) slowUpdate = StartRoutine(SlowUpdate(1));
    // An id of 0 means not subscribed. The check keeps repeated enables from adding a second
    // listener, which would run Evaluate twice per result.
    if (!clockListener_) clockListener_ = InternetDateTime::OnWorldClockFinished.Add(this, &DailyReward::OnClockResult);
}

void DailyReward::OnDisable() {
    StopRoutine(slowUpdate);
    if (clockListener_) InternetDateTime::OnWorldClockFinished.Remove(clockListener_);
    clockListener_ = 0;
}

// The next day may have come while the application was paused, so a resume asks the clock again
// instead of relying on the old result.
void DailyReward::OnApplicationPause(bool paused) {
    if (!paused) Fetch();
}

void DailyReward::Fetch() {
    if (InternetDateTime::HasInstance()) InternetDateTime::Instance().Fetch();
}

// Only prepares the dialog when the request fails. OpenScreen shows it later, if the player tries
// to open the gift while canOpen is false.
void DailyReward::Probe() {
    platform::Http::Get(
        platform::Http::ProbeUrl(),
        [this](const platform::HttpResult& r) {
            if (r.ok()) return;
            // An OK to close it: the dialog is all the player can do about it.
            noInternetPopUp = PopUp::Create("No internet connection",
                                            "-Knock knock.\n>Who's there?\n-Not your internet!\nPlease try again...",
                                            {PopUp::OkButton()});
        },
        Life());
}

// A success stores the clock's time before Evaluate uses it. A failure withdraws the gift and the
// countdown, as neither can be worked out without the clock; the stored progress is not touched.
void DailyReward::OnClockResult(const InternetDateTime::WorldClockResult& r) {
    canOpen = r.succeeded;
    if (r.succeeded) {
        today = r.result;
        Evaluate();
        return;
    }
    // Cleared before CloseScreen, which puts the double button away only when no gift is
    // available.
    available_ = false;
    // An open screen closes as its close button would, so that the map's input is free again.
    if (giftScreen && giftScreen->ActiveSelf()) CloseScreen();
    StopTimer();
    BlockGroups();
    SetShake(false);
    SetButtons(false);
}

// Rebuilds the state from PlayerPrefs on each clock result, so it can run again while a gift is
// still waiting. With a stored index of 2, slot 3 is the one to collect.
void DailyReward::Evaluate() {
    dayCollected = PlayerPrefs::GetInt(kDayIndexKey, -1);
    dayToCollect = dayCollected + 1;
    lastDay =
        ExtensionMethods::DateTimeFromStringBinary(PlayerPrefs::GetString(kLastDayKey, "")).value_or(core::DateTime{});
    // The next gift comes a full day after the last collection's clock time, not at midnight.
    nextDay = lastDay + core::TimeSpan{core::TimeSpan::TicksPerDay};
    // The device's offset from the clock in whole hours. Rounded to the nearest hour, so that a
    // device a few seconds ahead of the clock reads the same offset as one a few seconds behind.
    utcOffset = -static_cast<int32_t>(std::lround((today - core::DateTime::Now()).TotalHours()));

    // A clock time earlier than the last collection also counts as due; otherwise a stored date in
    // the future would hold the gift back until that date had passed.
    const bool giftDue = today >= nextDay || today < lastDay;
    // The row restarts only once the next gift is due. After the seventh gift the index is 6 and
    // dayToCollect is 7, past limitDays, yet the slots stay ticked until the day has passed; then
    // the index returns to -1 and slot 0 is offered.
    if (!PlayerPrefs::HasKey(kDayIndexKey) || (dayToCollect > limitDays && giftDue)) {
        dayCollected = -1;
        dayToCollect = 0;
        PlayerPrefs::SetInt(kDayIndexKey, -1);
        PrefKeys::SetDailyTimesCollected(0);
    }
    if (!giftDue) {
        available_ = false;
        SetEnableTimer(true);
        BlockGroups();
        SetShake(false);
        SetButtons(false);
        // Nothing is left to double today.
        HideDouble(false);
        return;
    }
    StopTimer();
    available_ = true;
    SetButtons(true);
    ShowDouble();
    SetShake(true);
    ShowMsg(tapToCollect);
    // Works only because OnClockResult sets canOpen before calling Evaluate. OpenScreen still
    // refuses if another screen or an input block is in the way.
    if (engine::Time::RealtimeSinceStartup() > kAutoOpenAfter) OpenScreen();
    ChangeGroups();
}

// Starts the routine only on an active object; otherwise just the flag is set, and OnEnable starts
// the routine later.
void DailyReward::SetEnableTimer(bool on) {
    enableTimer = on;
    if (on && !slowUpdate.Running() && object().ActiveInHierarchy()) slowUpdate = StartRoutine(SlowUpdate(1));
}

void DailyReward::StopTimer() {
    StopRoutine(slowUpdate);
    enableTimer = false;
}

void DailyReward::SetButtons(bool on) {
    if (giftCollectButton) giftCollectButton->SetInteractable(on);
    if (videoDoubleButton) videoDoubleButton->SetInteractable(on);
}

// Undoes what HideDouble leaves behind: the button is active again at full scale before its
// fade-ins play.
void DailyReward::ShowDouble() {
    if (!videoDoubleButton) return;
    engine::Object& button = videoDoubleButton->object();
    button.SetActive(true);
    button.transform().SetLocalScale(glm::vec3(1));
    for (IFadeIn* in : button.GetAll<IFadeIn>()) in->FadeIn();
}

// Has two paths. The immediate one disables the animations and deactivates the button; the
// animated one starts the shrink and lets PutAwayDouble come back through the immediate path.
void DailyReward::HideDouble(bool animated) {
    if (!videoDoubleButton) return;
    engine::Object& button = videoDoubleButton->object();
    if (!animated || !button.ActiveInHierarchy()) {
        for (auto* pulse : button.GetAll<TransformAnimation>()) pulse->SetEnabled(false);
        // A shrink cut short must not play again as a scale-in when the button comes back.
        for (auto* shrink : button.GetAll<SizeLerpAnimation>()) shrink->SetEnabled(false);
        button.SetActive(false);
        return;
    }
    // The pulse settles first, so that the shrink has the scale to itself.
    for (auto* pulse : button.GetAll<TransformAnimation>()) pulse->Stop();
    for (IFadeOut* out : button.GetAll<IFadeOut>()) out->FadeOut();
    StartRoutine(PutAwayDouble());
}

engine::Routine DailyReward::PutAwayDouble() {
    // Once shrunk it leaves the row, and Collect stands alone in the middle.
    co_await engine::RealSeconds(kDoubleShrinkSeconds);
    // A new gift may have arrived during the shrink, in which case ShowDouble has brought the
    // button back and it must stay.
    if (!available_) HideDouble(false);
}

void DailyReward::SetShake(bool on) {
    if (!giftAnimator) return;
    if (on) {
        giftAnimator->FadeIn();
    } else {
        giftAnimator->Stop();
        giftAnimator->SetEnabled(false);
        // The shake swings about the upright: a still chest stands straight.
        giftAnimator->transform().SetLocalEulerAngles(glm::vec3(0));
    }
}

void DailyReward::ShowMsg(const std::string& text) {
    if (collectMsg) collectMsg->SetText(text);
}

// nextDay is in the clock's time, so it is shifted to the device's before the device's time is
// subtracted. If the clock reads 15:00 while the device reads 12:00, utcOffset is -3; a next day
// at 15:00 becomes 12:00 on the device, leaving 24 hours.
std::string DailyReward::CountdownText() const {
    const core::DateTime due = nextDay + core::TimeSpan{utcOffset * core::TimeSpan::TicksPerHour};
    const core::TimeSpan left = due - core::DateTime::Now();
    // The format reads a span of less than a day past as a time still to come: the countdown ends at zero.
    if (left.ticks <= 0) return {};
    return ExtensionMethods::CountdownFormat(left, Normal);
}

// Rewrites the countdown once per refresh until the flag drops or the text comes back empty.
// Either way it then clears the message, waits one more refresh and asks the clock, which decides
// whether a gift is due.
engine::Routine DailyReward::SlowUpdate(float refresTime) {
    while (enableTimer) {
        const std::string text = CountdownText();
        if (text.empty()) break;
        // Works on a copy, so that the placeholder is still in comeBackTomorrow on the next pass.
        // A text without {0} is shown as it is.
        std::string line = comeBackTomorrow;
        if (auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, text);
        ShowMsg(line);
        co_await engine::GameSeconds(refresTime);
    }
    ShowMsg("");
    co_await engine::GameSeconds(refresTime);
    // The handle is dropped before the fetch, so that handling the result does not mistake this
    // finishing routine for a running countdown and can start a new one.
    slowUpdate = {};
    Fetch();
}

void DailyReward::OpenScreen() {
    if (!canOpen) {
        if (noInternetPopUp) PopUp::Display(*noInternetPopUp);
        return;
    }
    // The block is also set by this screen's own opening and by GuidedTour while it tours, so a
    // second opening or one during a tour does nothing.
    if (Shown(lojaTela) || Shown(settingTela) || MenuInput::StopAllInteraction()) return;
    if (giftScreen) giftScreen->SetActive(true);
    MenuInput::SetStopAllInteraction(true);
}

void DailyReward::CloseScreen() {
    if (giftScreen) giftScreen->SetActive(false);
    // A shrink cut short by the close would leave half a button for the next opening.
    if (!available_) HideDouble(false);
    MenuInput::SetStopAllInteraction(false);
}

// Moves the progress on by one slot and grants its gift. Both the collect button and the end of a
// rewarded video come through here, so the guard and the saved progress are shared.
void DailyReward::Collect() {
    // A second tap, or a tap that reaches the button while it is off, grants nothing.
    if (!available_) return;
    available_ = false;
    SetShake(false);
    SetButtons(false);
    dayCollected += 1;
    PlayerPrefs::SetInt(kDayIndexKey, dayCollected);
    // today is the time of the last clock result, not the moment of the tap, and the next day is
    // counted from it.
    lastDay = today;
    PlayerPrefs::SetString(kLastDayKey, ExtensionMethods::DateTimeStringBinary(lastDay));
    nextDay = lastDay + core::TimeSpan{core::TimeSpan::TicksPerDay};
    if (collectSound && SoundManager::instance) SoundManager::instance->PlaySingle(collectSound, true);
    // Counts completed rows: index 6 is the seventh gift. Evaluate sets the count back to 0 when
    // the row restarts.
    if (dayCollected == limitDays) PrefKeys::SetDailyTimesCollected(PrefKeys::DailyTimesCollected() + 1);
    if (dayCollected >= 0 && dayCollected < static_cast<int32_t>(rewards.size()))
        rewards[dayCollected].Collect(rewardMultiplier);
    // Reported from 1, so slot 0 is sent as day 1.
    Analytics::CustomEvent("Daily Reward", {{"Day Collected", static_cast<int64_t>(dayCollected) + 1}});
    // Must follow the new nextDay, from which the countdown takes its text.
    SetEnableTimer(true);
    BlockGroups();
    if (videoDoubleButton) videoDoubleButton->SetInteractable(false);
    HideDouble(true);
    // The doubling holds for one gift only, so the multiplier returns to 1 after the grant.
    rewardMultiplier = 1;
}

void DailyReward::DoubleRewards() {
    if (!available_ || !AdScript::HasInstance()) return;
    // Taken before the video starts, because a clock result that arrives while it plays reruns
    // Evaluate and may change dayToCollect.
    const int32_t slot = dayToCollect;
    SetButtons(false);
    AdScript::Instance().ShowRewardVideo(
        [this, slot] {
            // Has to be set before Collect below, which reads it for the grant.
            rewardMultiplier = 2;
            if (slot >= 0 && slot < static_cast<int32_t>(groups.size())) {
                Group& g = groups[slot];
                g.DoubleQuantity();
                if (g.quantity && slot < static_cast<int32_t>(rewards.size()))
                    g.quantity->SetText(std::to_string(rewards[slot].amount * 2));
            }
            if (videoDoubleButton) {
                videoDoubleButton->SetInteractable(false);
                if (auto* tween = videoDoubleButton->object().Get<TransformAnimation>()) tween->Stop();
            }
            Collect();
        },
        {});
}

// Draws the row while a gift waits. With dayToCollect at 3, slots 0 to 2 are dimmed and ticked,
// slot 3 is highlighted with the collect mark and animated, and slots 4 to 6 are plain white
// without a mark.
void DailyReward::ChangeGroups() {
    for (auto& g : groups) g.NormalQuantity();
    for (int32_t k = 0; k < static_cast<int32_t>(groups.size()); ++k) {
        Group& g = groups[k];
        if (k == dayToCollect) {
            g.ChangeAspect(kWhite, theDayBadge, theDayNumberColor, collectIcon);
            if (g.animation) g.animation->FadeIn();
        } else if (k < dayToCollect) {
            g.ChangeAspect(collectedColor, normalBadge, collectedColor, checkIcon);
        } else {
            g.ChangeAspect(kWhite, normalBadge, kWhite, nullptr);
        }
    }
}

// Draws the row while nothing can be collected. The last collected slot keeps the highlight but
// has a tick, earlier ones are dimmed and ticked, and later ones are dimmed without a mark. At
// index -1 no slot is highlighted or ticked.
void DailyReward::BlockGroups() {
    for (int32_t k = 0; k < static_cast<int32_t>(groups.size()); ++k) {
        Group& g = groups[k];
        if (k == dayCollected) {
            g.ChangeAspect(kWhite, theDayBadge, theDayNumberColor, checkIcon);
        } else if (k < dayCollected) {
            g.ChangeAspect(collectedColor, normalBadge, collectedColor, checkIcon);
        } else {
            g.ChangeAspect(collectedColor, normalBadge, kWhite, nullptr);
            // After Evaluate this is the slot following the collected one, and its animation is
            // left as it is. After Collect both indices are equal, so the branch above takes that
            // slot and fades its animation out.
            if (k == dayToCollect) continue;
        }
        if (g.animation) g.animation->FadeOut();
    }
}
