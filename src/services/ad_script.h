#pragma once
// The ad driver: the one component that talks to the ad network. It keeps a video ad and an
// interstitial ad loaded ahead of need, shows one when the ad rules ask, and plays rewarded videos on
// the player's request, running the reward when the video was watched to its end and the refusal
// otherwise. Every show it starts ends in exactly one close report to the rules, and every rewarded
// request runs exactly one of its two actions, whatever the network does. It loads nothing and refuses
// rewarded videos while the internet clock says the game is offline. Sound is silenced under an ad.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/routine.h"
#include "platform/ad_network.h"

class AdScript : public Torvane::Patterns::Singleton<AdScript> {
public:
    using Action = std::function<void()>;
    enum class AdType { Video = 0, Interstitial = 1, Both = 2 };

    /// The placements of the game's ad account: the settings `ad_video_pid` and `ad_interstitial_pid`.
    static int32_t VIDEO_PID();
    static int32_t INTERSTITIAL_PID();

    /// Seconds after creation before the first loads.
    static constexpr float kFirstLoadDelay = 3.5f;
    static constexpr float kPollSeconds = 0.5f;
    /// Polls above which a load is given up: 9 of 0.5 s for an interstitial, 10 for a video.
    static constexpr int kInterstitialPolls = 8;
    static constexpr int kVideoPolls = 9;
    static constexpr float kResetDelay = 5;

    static void Describe(engine::Type<AdScript>& t);

    void ShowStatic();
    void ShowVideo();
    void ShowRewardVideo(Action reward, Action refusal);
    /// A rewarded video whose reward is `checkpoints` checkpoint credits, with their banner.
    void ShowRewardVideo(int32_t checkpoints, Action refusal);
    void ShowRewardCheckpoints(int32_t checkpoints) { ShowRewardVideo(checkpoints, {}); }

    /// A show routine runs, or an ad it started is on screen.
    bool Busy() const { return corouShowLoop.Running() || showing_ != Showing::None; }
    bool LoadingVideo() const { return isLoadingVideo; }
    bool LoadingInterstitial() const { return isLoadingInter; }

    /// The dialogs the driver opens; the interface's dialog window unless a test puts its own.
    struct Dialogs {
        std::function<void(const std::string& title, const std::string& message, const std::string& cancel,
                           Action onCancel)>
            display;
        std::function<void()> close;
    };
    static void SetDialogs(Dialogs d) { dialogs_ = std::move(d); }

    static constexpr const char* kLoadingTitle = "Loading Ad";
    static constexpr const char* kFailedTitle = "Ad load failed";
    static constexpr const char* kOfflineTitle = "No internet connection";

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Showing { None, Video, Interstitial };

    void StartAd(AdType type, float delay);
    void LoadAd(AdType type);
    void DelegateVideoEvents();
    void DelegateInterstitialEvents();
    void RevokeEvents(AdType type);
    void ResetAds(AdType type);
    engine::Routine ResetAdsEnumerator(AdType type);
    void ScheduleReset(AdType type);
    void StopShow();
    engine::Routine ShowLoop(bool bVideo);
    engine::Routine Poll();
    void ShowRewardVideo();
    void OnRewardVideoValidated(bool bVideoViewed, bool bAdClicked);
    void OnAdClosed();
    void Present(bool bVideo);
    void EndShowing(bool viewed);
    void Silence();

    static void Display(const std::string& title, const std::string& message, const std::string& cancel = {},
                        Action onCancel = {});
    static void CloseDialog();

    Action PositiveAction, NegativeAction;
    bool useReward = false;
    bool stopShow = false;
    std::shared_ptr<platform::InterstitialAd> interstitialAd;
    std::shared_ptr<platform::VideoAd> videoAd;
    engine::RoutineHandle corouShowLoop;
    // One pending replacement per kind, so that one kind's reset never drops the other's.
    engine::RoutineHandle resetVideo_, resetInter_;
    /// An ad of that kind is loaded: its pending reset is dropped.
    void AdLoaded(AdType type);
    /// An ad of that kind failed; one that failed on screen ends the show and is reset later.
    void AdFailed(AdType type, int32_t code);
    bool isLoadingVideo = false;
    bool isLoadingInter = false;
    Showing showing_ = Showing::None;
    bool silenced_ = false;
    float savedVolume_ = 1;
    static inline Dialogs dialogs_;
};
