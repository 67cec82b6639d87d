/*
 * Loads the video and interstitial ads, waits for one when a show is asked for, puts it on screen
 * and reports its close to AdController. A show runs as the routine ShowLoop, which watches the
 * loading flags that the ads' events lower, then goes to Present; the ad's end event leads through
 * EndShowing to OnAdClosed. A started show that gets no ad ends in OnAdClosed too, and unless the
 * game is offline its ad object is then scheduled to be replaced.
 */
#include "services/ad_script.h"

#include "core/extension_methods.h"
#include "core/inventory_script.h"
#include "engine/audio/audio_source.h"
#include "engine/core/config.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/time/time.h"
#include "services/ad_controller.h"
#include "services/internet_date_time.h"
#include "ui/pop_up.h"

namespace {

bool Online() { return InternetDateTime::bHasInternetConnection(); }

// Each of these two tests excludes only the other kind, so AdType::Both passes both.
bool HasVideo(AdScript::AdType t) { return t != AdScript::AdType::Interstitial; }
bool HasInterstitial(AdScript::AdType t) { return t != AdScript::AdType::Video; }

}  // namespace

int32_t AdScript::VIDEO_PID() { return static_cast<int32_t>(engine::Config::GetNumber("ad_video_pid", 1)); }
int32_t AdScript::INTERSTITIAL_PID() {
    return static_cast<int32_t>(engine::Config::GetNumber("ad_interstitial_pid", 2));
}

void AdScript::Describe(engine::Type<AdScript>& t) {
    t.Operation("ShowStatic", &AdScript::ShowStatic);
    t.Operation("ShowVideo", &AdScript::ShowVideo);
    t.Operation("ShowRewardCheckpoints", &AdScript::ShowRewardCheckpoints);
}

// ---- Life ----

void AdScript::OnCreate() {
    Singleton::OnCreate();
    if (RemovingSelf()) return;
    AdController::Initialize();
    platform::AdNetwork::Current().StartDispatcher(engine::Engine::Current());
    StartAd(AdType::Both, kFirstLoadDelay);
}

void AdScript::OnEnable() {
    if (RemovingSelf()) return;
    if (videoAd) DelegateVideoEvents();
    if (interstitialAd) DelegateInterstitialEvents();
    // An ad that ended while the driver was disabled sent its end to no one: close it now.
    if (showing_ != Showing::None && !platform::AdNetwork::Current().ScreenUp()) EndShowing(false);
}

void AdScript::OnDisable() { RevokeEvents(AdType::Both); }

void AdScript::OnDestroy() {
    if (RemovingSelf()) return;
    // The handlers hold `this`, so they go before the ads are disposed of and the driver ends.
    RevokeEvents(AdType::Both);
    if (videoAd) videoAd->Dispose();
    if (interstitialAd) interstitialAd->Dispose();
    if (silenced_) engine::AudioListener::SetVolume(savedVolume_);
    silenced_ = false;
}

// ---- Ad objects ----

void AdScript::StartAd(AdType type, float delay) {
    auto& network = platform::AdNetwork::Current();
    if (HasVideo(type)) {
        // The object and its handlers exist at once, while the load waits for `delay`. A show that
        // comes earlier finds no load under way and starts one itself.
        videoAd = network.CreateVideo(VIDEO_PID());
        DelegateVideoEvents();
    }
    if (HasInterstitial(type)) {
        interstitialAd = network.CreateInterstitial(INTERSTITIAL_PID());
        DelegateInterstitialEvents();
    }
    ExtensionMethods::Invoke(
        *this, [this, type] { LoadAd(type); }, delay);
}

void AdScript::LoadAd(AdType type) {
    // Offline nothing is asked of the network; a show asks again once the clock is back.
    if (!Online()) return;
    if (HasVideo(type) && videoAd) {
        // Raised before Load(): were the result reported from inside that call, a flag raised
        // afterwards would stay up.
        isLoadingVideo = true;
        videoAd->Load();
    }
    if (HasInterstitial(type) && interstitialAd) {
        isLoadingInter = true;
        interstitialAd->Load();
    }
}

void AdScript::AdLoaded(AdType type) {
    (type == AdType::Video ? isLoadingVideo : isLoadingInter) = false;
    engine::RoutineHandle& reset = type == AdType::Video ? resetVideo_ : resetInter_;
    // A pending reset would throw away the ad that has just loaded.
    if (reset) StopRoutine(reset);
    reset = {};
}

// Lowering the flag also ends the wait in ShowLoop: Present then finds the ad not ready and closes
// the request. Only an ad already on screen is closed from here.
void AdScript::AdFailed(AdType type, int32_t code) {
    const bool video = type == AdType::Video;
    (video ? isLoadingVideo : isLoadingInter) = false;
    engine::Warn("{} ad error {}", video ? "video" : "interstitial", code);
    // An ad that fails on screen never ends by itself.
    if (showing_ == (video ? Showing::Video : Showing::Interstitial)) {
        EndShowing(false);
        ScheduleReset(type);
    }
}

void AdScript::DelegateVideoEvents() {
    // Dropped first, so that subscribing again, as OnEnable does, cannot make a handler run twice
    // for one event.
    RevokeEvents(AdType::Video);
    videoAd->OnEnded.Add(this, [this](bool viewed, bool) {
        if (showing_ != Showing::Video) return;  // a stray end: nothing of ours was showing
        EndShowing(viewed);
        LoadAd(AdType::Video);
    });
    videoAd->OnError.Add(this, [this](int32_t code) { AdFailed(AdType::Video, code); });
    videoAd->OnPlayable.Add(this, [this] { AdLoaded(AdType::Video); });
    videoAd->OnStarted.Add(this, [this] { Silence(); });
}

void AdScript::DelegateInterstitialEvents() {
    RevokeEvents(AdType::Interstitial);
    interstitialAd->OnReceived.Add(this, [this] { AdLoaded(AdType::Interstitial); });
    interstitialAd->OnPresented.Add(this, [this] { Silence(); });
    interstitialAd->OnClicked.Add(this, [] { engine::Info("interstitial ad clicked"); });
    interstitialAd->OnDismissed.Add(this, [this] {
        if (showing_ != Showing::Interstitial) return;
        EndShowing(false);
        LoadAd(AdType::Interstitial);
    });
    interstitialAd->OnError.Add(this, [this](int32_t code) { AdFailed(AdType::Interstitial, code); });
}

void AdScript::RevokeEvents(AdType type) {
    if (HasVideo(type) && videoAd) {
        videoAd->OnEnded.RemoveAll(this);
        videoAd->OnError.RemoveAll(this);
        videoAd->OnPlayable.RemoveAll(this);
        videoAd->OnStarted.RemoveAll(this);
    }
    if (HasInterstitial(type) && interstitialAd) {
        interstitialAd->OnReceived.RemoveAll(this);
        interstitialAd->OnPresented.RemoveAll(this);
        interstitialAd->OnClicked.RemoveAll(this);
        interstitialAd->OnDismissed.RemoveAll(this);
        interstitialAd->OnError.RemoveAll(this);
    }
}

void AdScript::ResetAds(AdType type) {
    // An ad on screen is left to end; it is replaced after its end.
    if (HasVideo(type) && videoAd && showing_ != Showing::Video) {
        RevokeEvents(AdType::Video);
        videoAd->Dispose();
        videoAd.reset();
        // The discarded ad can no longer lower its flag, since its handlers are gone.
        isLoadingVideo = false;
        StartAd(AdType::Video, 1);
    }
    if (HasInterstitial(type) && interstitialAd && showing_ != Showing::Interstitial) {
        RevokeEvents(AdType::Interstitial);
        interstitialAd->Dispose();
        interstitialAd.reset();
        isLoadingInter = false;
        StartAd(AdType::Interstitial, 1);
    }
}

engine::Routine AdScript::ResetAdsEnumerator(AdType type) {
    // The slot is emptied after this wait and before ResetAds, so that AdLoaded has no finished
    // reset to stop and ScheduleReset can start another.
    co_await engine::GameSeconds(kResetDelay);
    (type == AdType::Video ? resetVideo_ : resetInter_) = {};
    ResetAds(type);
}

void AdScript::ScheduleReset(AdType type) {
    engine::RoutineHandle& slot = type == AdType::Video ? resetVideo_ : resetInter_;
    if (slot.Running()) return;
    slot = StartRoutine(ResetAdsEnumerator(type));
}

// ---- Shows ----

void AdScript::ShowStatic() {
    // A request that came through AdController needs no answer here: its callback waits there, and
    // the running show's close releases it.
    if (Busy()) return;
    corouShowLoop = StartRoutine(ShowLoop(false));
}

void AdScript::ShowVideo() {
    if (Busy()) return;
    useReward = false;
    corouShowLoop = StartRoutine(ShowLoop(true));
}

void AdScript::ShowRewardVideo(Action reward, Action refusal) {
    if (Busy()) {
        // The running show keeps its own actions; this request is refused at once rather than
        // taking them over and leaving the first one's caller without an answer.
        engine::Info("rewarded video asked while another ad runs: refused");
        if (refusal) refusal();
        return;
    }
    if (!Online()) {
        Display(kOfflineTitle, "-Knock knock.\n>Who's there?\n-Not your internet!\nPlease, try again later...");
        if (refusal) refusal();
        OnAdClosed();
        return;
    }
    PositiveAction = std::move(reward);
    NegativeAction = std::move(refusal);
    ShowRewardVideo();
}

void AdScript::ShowRewardVideo(int32_t checkpoints, Action refusal) {
    ShowRewardVideo([checkpoints] { InventoryScript::UpCheckpoint(checkpoints, true); }, std::move(refusal));
}

void AdScript::ShowRewardVideo() {
    if (Busy()) return;
    useReward = true;
    corouShowLoop = StartRoutine(ShowLoop(true));
}

engine::Routine AdScript::Poll() {
    // Half a second of game time; of real time while the game clock stands still, so that a request
    // made under a stopped clock is still answered.
    const double game0 = engine::Time::GameTime(), real0 = engine::Time::UnscaledTime();
    co_await engine::WaitUntil([=] {
        // The 1e-6 keeps a sum of frame times that falls just short of the limit from costing
        // another frame.
        return engine::Time::GameTime() - game0 >= kPollSeconds - 1e-6 ||
               (engine::Time::TimeScale() == 0 && engine::Time::UnscaledTime() - real0 >= kPollSeconds - 1e-6);
    });
}

// Each exit clears `corouShowLoop` before it presents or closes. The callbacks of a close may
// start a new show, and clearing the handle after them would lose the new one.
engine::Routine AdScript::ShowLoop(bool bVideo) {
    int counter = 0;
    if (!bVideo) {
        if (interstitialAd && interstitialAd->IsReady()) {
            corouShowLoop = {};
            Present(false);
            co_return;
        }
        // An ad neither ready nor loading gets a load now; offline, LoadAd would do nothing, so
        // the request is closed instead of waiting.
        if (!isLoadingInter) {
            if (!Online()) {
                corouShowLoop = {};
                OnAdClosed();
                co_return;
            }
            LoadAd(AdType::Interstitial);
        }
        for (;;) {
            // A lowered flag means loaded or failed; Present tells which.
            if (!isLoadingInter) {
                corouShowLoop = {};
                Present(false);
                co_return;
            }
            co_await Poll();
            ++counter;
            // The count is compared after the wait: for a limit of N the loop gives up after N + 1
            // polls.
            if (counter > kInterstitialPolls || stopShow) break;
        }
        corouShowLoop = {};
        // Left up, it would break off the next show's wait after one poll.
        stopShow = false;
        OnAdClosed();
        ScheduleReset(AdType::Interstitial);
        co_return;
    }

    if (videoAd && videoAd->IsPlayable()) {
        corouShowLoop = {};
        Present(true);
        co_return;
    }
    if (!isLoadingVideo) {
        if (!Online()) {
            corouShowLoop = {};
            if (useReward) OnRewardVideoValidated(false, false);
            OnAdClosed();
            co_return;
        }
        LoadAd(AdType::Video);
    }
    // The button only raises a flag, so the loop ends at its next check, up to one poll later. A
    // video without reward is waited for with no dialog.
    if (useReward) Display(kLoadingTitle, "Click below to cancel the exibition", "Cancel", [this] { StopShow(); });
    // The dialog stops the game clock; the wait runs in game time.
    engine::Time::SetTimeScale(1);
    for (;;) {
        if (!isLoadingVideo) {
            corouShowLoop = {};
            if (useReward) CloseDialog();
            Present(true);
            co_return;
        }
        co_await Poll();
        ++counter;
        if (counter > kVideoPolls || stopShow) break;
    }
    corouShowLoop = {};
    if (useReward) {
        CloseDialog();
        // A wait that ran out is explained to the player; a cancelled one is not.
        if (counter > kVideoPolls && !stopShow)
            Display(kFailedTitle, "Failed to load ad. \nPlease try again in a few moments.");
        OnRewardVideoValidated(false, false);
    }
    stopShow = false;
    OnAdClosed();
    ScheduleReset(AdType::Video);
}

void AdScript::Present(bool bVideo) {
    // A load that reported an error leaves nothing to show: the request is closed here, since the
    // network would report nothing more.
    if (bVideo) {
        if (!videoAd || !videoAd->IsPlayable()) {
            engine::Warn("video ad not playable: closed unseen");
            if (useReward) OnRewardVideoValidated(false, false);
            OnAdClosed();
            ScheduleReset(AdType::Video);
            return;
        }
        // Set before Play(), since the end and error handlers compare it: an end reported during
        // the call would otherwise pass for a stray one.
        showing_ = Showing::Video;
        videoAd->Play();
    } else {
        if (!interstitialAd || !interstitialAd->IsReady()) {
            engine::Warn("interstitial ad not ready: closed unseen");
            OnAdClosed();
            ScheduleReset(AdType::Interstitial);
            return;
        }
        showing_ = Showing::Interstitial;
        interstitialAd->Show();
    }
}

void AdScript::EndShowing(bool viewed) {
    const bool video = showing_ == Showing::Video;
    // Lowered before the callbacks: they find no ad on screen, and a second end event is ignored.
    showing_ = Showing::None;
    // Must come before OnAdClosed, which lowers `useReward`.
    if (video && useReward) OnRewardVideoValidated(viewed, false);
    OnAdClosed();
}

void AdScript::Silence() {
    // Saved only the first time; a second start event would store the 0 set below and leave the
    // game mute after the close.
    if (!silenced_) savedVolume_ = engine::AudioListener::Volume();
    silenced_ = true;
    engine::AudioListener::SetVolume(0);
}

void AdScript::OnRewardVideoValidated(bool bVideoViewed, bool) {
    // Both actions are taken out before one runs, so neither can run twice, and an action that
    // asks for another rewarded video does not have its new pair wiped.
    Action positive = std::move(PositiveAction), negative = std::move(NegativeAction);
    PositiveAction = {};
    NegativeAction = {};
    if (bVideoViewed) {
        if (positive) positive();
    } else if (negative) {
        negative();
    }
}

void AdScript::OnAdClosed() {
    if (silenced_) engine::AudioListener::SetVolume(savedVolume_);
    silenced_ = false;
    // The volume and `useReward` are put back before AdController runs the callbacks, since one of
    // them may start the next show.
    const bool wasReward = useReward;
    useReward = false;
    AdController::OnAdClosed(wasReward);
}

void AdScript::StopShow() {
    // Without a running loop there is nothing to cancel, and the flag would stay up for the next
    // show.
    if (corouShowLoop.Running()) stopShow = true;
}

// ---- Dialogs ----

void AdScript::Display(const std::string& title, const std::string& message, const std::string& cancel,
                       Action onCancel) {
    // Functions set in `dialogs_` take the place of the game's pop-ups, here and in CloseDialog.
    if (dialogs_.display) {
        dialogs_.display(title, message, cancel, std::move(onCancel));
        return;
    }
    if (cancel.empty())
        PopUp::Display(title, message, {});
    else
        PopUp::Display(title, message, {PopUp::CyanButton(cancel, std::move(onCancel)), PopUp::EmptyButton()});
}

void AdScript::CloseDialog() {
    if (dialogs_.close)
        dialogs_.close();
    else
        PopUp::Close();
}
