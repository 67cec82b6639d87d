#pragma once
// The ad network: per placement a video ad object and an interstitial ad object that load, say when
// they can be shown, show, and are disposed of. Their reports come on the main loop, from the
// dispatcher that the game starts once. The default network is the game's own house ads, drawn over
// the game with no account and no network.
#include <cstdint>
#include <memory>

#include "engine/core/event.h"

namespace engine {
class Engine;
}

namespace platform {

class VideoAd {
public:
    virtual ~VideoAd() = default;
    virtual void Load() = 0;
    virtual bool IsPlayable() const = 0;
    virtual void Play() = 0;
    /// Drops a load under way and any show; no report comes after it.
    virtual void Dispose() = 0;

    /// The video's end: whether it ran to its end, and whether its call to action was pressed.
    engine::Event<bool, bool> OnEnded;
    engine::Event<int32_t> OnError;
    engine::Event<> OnPlayable;
    engine::Event<> OnStarted;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;
    virtual void Dispose() = 0;

    engine::Event<> OnReceived;
    engine::Event<> OnPresented;
    engine::Event<> OnClicked;
    engine::Event<> OnDismissed;
    engine::Event<int32_t> OnError;
};

/// Error codes of the reports.
enum AdError : int32_t { kAdNotLoaded = 1, kAdDisposed = 2, kAdBusy = 3 };

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual std::shared_ptr<VideoAd> CreateVideo(int32_t placement) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(int32_t placement) = 0;
    /// Starts delivering reports in the platform-events phase of `engine`'s frames. Once is enough.
    virtual void StartDispatcher(engine::Engine& engine) = 0;
    /// An ad covers the screen: the game's clock stands still and only the ad takes input.
    virtual bool ScreenUp() const = 0;

    /// The network in use: the house ads unless another was set.
    static AdNetwork& Current();
    static void SetCurrent(std::unique_ptr<AdNetwork> network);
};

}  // namespace platform
