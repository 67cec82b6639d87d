#pragma once
// The game's own ads. An interstitial is a card with a close button; a video is a short animated scene
// with a skip button, which counts as watched only when it ran to its end. While one is up the game's
// clock is stopped (time scale 0, given back after) and a backdrop over the whole screen catches every
// press. Their looks are the templates "ads/interstitial" and "ads/video".
#include <functional>
#include <memory>

#include "engine/scene/binding.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "platform/ad_network.h"

namespace platform {

/// Real seconds from a load request to the ad being ready.
constexpr double kHouseAdLoadSeconds = 0.5;
/// Real seconds of a house video.
constexpr double kHouseVideoSeconds = 5.0;

std::unique_ptr<AdNetwork> MakeHouseAds();
/// Registers the components of the house ads' templates.
void RegisterHouseAdTypes();

/// The screen of one house ad, on the root of its template.
class HouseAdScreen : public engine::Component {
public:
    /// 0 for a card that waits for its close button; else the seconds of a video.
    float duration = 0;
    /// Shows the seconds left, when set.
    engine::Ref<engine::widgets::Label> countdown;
    /// Fills from left to right while the video runs, when set.
    engine::Ref<engine::widgets::RectTransform> progress;

    static void Describe(engine::Type<HouseAdScreen>& t);
    /// The close or skip button.
    void Close();
    /// Pressing the card's call to action.
    void Click();

    /// Set by the network: runs once, with whether a video ran to its end.
    std::function<void(bool ran)> onFinished;
    std::function<void()> onClicked;
    double Elapsed() const { return elapsed_; }

    void OnFrame(float dt) override;
    void OnDestroy() override;

private:
    void Finish(bool ran);
    double elapsed_ = 0;
    bool finished_ = false;
};

/// Moves its rectangle back and forth between two points on real time, so that it keeps going while
/// the game's clock stands still: a runner, a trap sliding past, a falling coin.
class HouseAdMotion : public engine::Component {
public:
    glm::vec2 from{0}, to{0};
    /// Seconds of one pass; the pass repeats.
    float period = 1;
    /// Seconds into the pass at the start.
    float offset = 0;
    /// Up-and-down hop of this height, twice per pass (a running stride).
    float hop = 0;
    int hops = 2;
    /// Degrees per second.
    float spin = 0;

    static void Describe(engine::Type<HouseAdMotion>& t);
    void OnFrame(float dt) override;

private:
    double t_ = 0;
};

}  // namespace platform
