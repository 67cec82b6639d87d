#include "services/push_consent.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "engine/core/config.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "level/hud/victory_control.h"
#include "platform/preferences.h"
#include "platform/push_service.h"
#include "platform/url_opener.h"
#include "services/pop_up_event_handler.h"
#include "ui/pop_up.h"

using Ledgerwick::PlayerPrefs;
using platform::PushService;

namespace {

const std::string kFirstPopUp = "pushFirstPopUp";

bool PushAccepted() { return PlayerPrefs::GetInt(PrefKeys::SETNGS_PUSH) > 0; }

}  // namespace

// ---- Start ----

void PushInitializer::OnFirstRun() {
    if (PushService::Started()) return;
    // The service may ask for the device's permission itself, and a notification's launch address opens
    // inside the game.
    PushService::Start(engine::Config::Get("push_app_id"), {.autoPrompt = true, .inAppLaunchUrl = true});
    PushService::RequireConsent(true);
    PushService::SetOpenedHandler(
        [](const platform::PushNotice& n) { engine::Info("A notification was opened: {}", n.title); });
    // Notifications that arrive while the game is in front show as the device's own notifications.
    PushService::SetInFocusDisplay(platform::PushInFocus::Notification);
}

// ---- Asking for consent ----

void PushTracker::Describe(engine::Type<PushTracker>& t) {
    t.Field("QTT_FIRSTPOPUP", &PushTracker::QTT_FIRSTPOPUP);
    t.Field("QTT_INTERVAL", &PushTracker::QTT_INTERVAL);
}

void PushTracker::OnFirstRun() {
    if (RemovingSelf()) return;
    if (!PushAccepted()) {
        engine::Info("Tracking player for asking to accept the Push Notifications");
        levelFinishedId_ = VictoryControl::OnLevelFinished.Add(this, &PushTracker::LevelFinished);
        onLevelFinishedPopUpRequestSubscribed = true;
    } else {
        engine::Info("Scheduling Push Notifications");
        PushService::ClearDelivered();
    }
}

void PushTracker::OnDestroy() { PopUpRequestUnsubscribe(); }

void PushTracker::OnApplicationPause(bool paused) {
    if (!paused && PushAccepted()) PushService::ClearDelivered();
}

void PushTracker::PopUpRequestUnsubscribe() {
    if (!onLevelFinishedPopUpRequestSubscribed) return;
    VictoryControl::OnLevelFinished.Remove(levelFinishedId_);
    onLevelFinishedPopUpRequestSubscribed = false;
}

void PushTracker::LevelFinished(LevelAsset&) {
    ++count;
    if (platform::Preferences::GetInt(kFirstPopUp) <= 0 && count >= QTT_FIRSTPOPUP) {
        platform::Preferences::SetInt(kFirstPopUp, 1);
    } else if (count < QTT_INTERVAL) {
        return;
    }
    count = 0;
    engine::Ref<PushTracker> self = this;
    AskWhenFree(
        *this, [] { PopUp::Instance().PushNotification(); },
        // Never asked: the next finished level asks.
        [self] {
            if (self) self->count = self->QTT_INTERVAL - 1;
        });
}

void PushTracker::Accept() {
    PushService::SetConsent(true);
    PushService::SetSubscription(true);
    if (HasInstance()) Instance().PopUpRequestUnsubscribe();
    PlayerPrefs::SetInt(PrefKeys::SETNGS_PUSH, 1);
}

void PushTracker::Withdraw() {
    PushService::SetSubscription(false);
    PushService::SetConsent(false);
    PlayerPrefs::SetInt(PrefKeys::SETNGS_PUSH, 0);
    // Written at once, so that closing the game cannot bring the consent back.
    PlayerPrefs::Save();
}

// ---- The privacy panel ----

void GdprScript::Describe(engine::Type<GdprScript>& t) {
    t.Field("popUp", &GdprScript::popUp);
    t.Field("OnFinish", &GdprScript::OnFinish);
    t.Operation("ReadPrivacyPolicy", &GdprScript::ReadPrivacyPolicy);
    t.Operation("ReadTermsOfService", &GdprScript::ReadTermsOfService);
    t.Operation("Continue", &GdprScript::Continue);
}

void GdprScript::OnFirstRun() {
    if (PrefKeys::GDPR()) {
        if (popUp) popUp->SetActive(false);
        OnFinish.Invoke();
        return;
    }
    if (popUp) popUp->SetActive(true);
}

void GdprScript::ReadPrivacyPolicy() {
    engine::Info("Will open the Privacy Policy page on browser");
    platform::UrlOpener::OpenSetting("privacy_policy_url");
}

void GdprScript::ReadTermsOfService() {
    engine::Info("Will open the Terms of Service page on browser");
    platform::UrlOpener::OpenSetting("terms_of_service_url");
}

void GdprScript::Continue() {
    PrefKeys::SetGDPR(true);
    // Saved at once: a player who has agreed is not asked again because the game was closed early.
    PlayerPrefs::Save();
    if (popUp) popUp->SetActive(false);
    OnFinish.Invoke();
}

// ---- A notification to this device ----

void PushHandler::SchedulePush(const std::string& title, const std::string& message, int32_t days, int32_t hours,
                               int32_t minutes, int32_t seconds) {
    // The service counts in whole seconds: the present second is rounded up, so that a notification is
    // never shown before its delay has passed (at most a second after).
    int64_t due = (engine::Device::NowUtcMicros() + 999999) / 1000000;
    due += seconds;
    due += int64_t{minutes} * 60;
    due += int64_t{hours} * 3600;
    due += int64_t{days} * 86400;
    const nlohmann::json request{{"contents", {{"en", message}}},
                                 {"headings", {{"en", title}}},
                                 {"include_player_ids", {PushService::UserId()}},
                                 {"send_after", PushService::SendAfterText(due)}};
    engine::Info("A notification \"{}\" is posted for {} (universal time).", title,
                 request["send_after"].get<std::string>());
    PushService::PostRequest(request);
}

void PushHandler::SchedulePush(const std::string& title, const std::string& message) {
    SchedulePush(title, message, 0, 0, 0, 5);
}
