#pragma once
// When the game shows an ad. The game asks at two places and waits for its callback; the rules count
// the requests of each place and either release the callback at once or have the ad driver show an
// interstitial or a video, whose close releases every waiting callback. The cadence starts afresh at
// every launch: nothing of it is saved.
#include <cstdint>
#include <functional>

#include "engine/core/event.h"

struct AdRulesState {
    bool creditUsed = false;
    int32_t countGameplay = 0, countLoading = 0, countRatioGameplay = 0, countRatioLoading = 0;
};

class AdController {
public:
    enum class AdvertPlace { Gameplay = 0, Loading = 1 };
    enum class AdvertTime { No = 0, NextCall = 1, Now = 2 };

    static constexpr int32_t FREQ_GAMEPLAY = 4;
    static constexpr int32_t FREQ_GAMEPLAY_CREDIT = 4;
    static constexpr int32_t FREQ_LOADING = 2;
    static constexpr int32_t SVRATIO_GAMEPLAY = 3;
    static constexpr int32_t VSRATIO_LOADING = 2;

    /// Asks for an ad at `place`. `onAdClosed` runs exactly once, with true: before this returns when
    /// no ad is due, else when the ad that is showing closes.
    static void CallAdvert(AdvertPlace place, std::function<void(bool)> onAdClosed = {});
    /// Hooks the gameplay count to spent checkpoint credits. The ad driver calls it once.
    static void Initialize();
    /// Every ad that the driver starts ends here once: shown, failed, cancelled or refused.
    static void OnAdClosed(bool wasReward);

    /// Where the rules stand, for the developer panel and the tests.
    using State = AdRulesState;
    static const State& Counters() { return state_; }
    /// Callbacks still waiting for a close.
    static size_t Waiting() { return OnClosed.ListenerCount(); }
    /// Back to a fresh launch (the tests run several in one process).
    static void Reset();

    /// Who shows the ads: the driver's singleton, unless a test puts its own in place.
    struct Shows {
        std::function<void()> showStatic, showVideo;
    };
    static void SetShows(Shows shows) { shows_ = std::move(shows); }

private:
    static void CallGameplay();
    static void CallLoading();
    static AdvertTime FrequencyCondition(AdvertPlace place);
    static void End();
    static void DecreaseGameplayCount();
    static void ShowStatic();
    static void ShowVideo();

    static inline State state_;
    static inline engine::Event<bool> OnClosed;
    static inline engine::Event<>::Id checkpointHook_ = 0;
    static inline bool initialized_ = false;
    static inline Shows shows_;
};
