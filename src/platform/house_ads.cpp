/*
 * Plays the game's own ads: loading is a short timed wait, and showing spawns a template screen
 * while the game's clock stands still. The ads, the dispatcher and the network share one Hub,
 * which holds the queue of reports and the single screen that may be up. Ads raise their events
 * only from queued reports, so a caller never hears one inside its own Load, Play or Show, and
 * none arrives until StartDispatcher has been called. When a screen ends, the Hub takes it down,
 * gives the time scale back and passes the outcome to the ad.
 */
#include "platform/house_ads.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace platform {
namespace {

// What the house ads share: the reports on their way, and the one screen that may be up.
struct Hub {
    struct Report {
        double due;
        std::function<void()> deliver;
    };
    std::vector<Report> reports;
    engine::Ref<engine::Object> screen;
    float savedTimeScale = 1;

    // Real time, because an open screen holds the game's time scale at 0 and a delay counted on
    // game time would never run out.
    static double Now() { return engine::Time::RealtimeSinceStartup(); }
    void Queue(double delay, std::function<void()> f) { reports.push_back({Now() + delay, std::move(f)}); }
    void Deliver() {
        const double now = Now();
        // Due reports are moved out before any of them runs, since a report may queue another and
        // so change `reports`; the new one waits for the next Deliver. They run in the order they
        // were queued, not by due time: with one due at 0.5 queued before one due at 0.2, and a
        // frame at 0.6, the 0.5 one runs first.
        std::vector<Report> due;
        auto keep = std::stable_partition(reports.begin(), reports.end(), [&](const Report& r) { return r.due > now; });
        std::move(keep, reports.end(), std::back_inserter(due));
        reports.erase(keep, reports.end());
        for (auto& r : due) engine::Guarded("ad report", r.deliver);
    }
    bool Up() const { return static_cast<bool>(screen); }

    // Puts a screen up; null when the template cannot be built.
    HouseAdScreen* Open(const char* tmpl, std::function<void(bool)> finished) {
        engine::Object* o = engine::SceneLoader::Spawn(engine::Template{tmpl});
        HouseAdScreen* s = o ? o->Get<HouseAdScreen>() : nullptr;
        if (!s) {
            if (o) o->Destroy();
            engine::Warn("house ad: {} has no HouseAdScreen", tmpl);
            return nullptr;
        }
        engine::World::Current().KeepAcrossLoads(*o);
        screen = o;
        // OpenScreen has checked that no other screen is up. A second one would save the 0 set
        // below by the first, and the game's own scale would be lost.
        savedTimeScale = engine::Time::TimeScale();
        engine::Time::SetTimeScale(0);
        // The Hub is cleared before the ad hears of the end, so Up() is false by then. The
        // Finish(false) that comes with the screen's destruction does nothing, as finished_ is
        // already set.
        s->onFinished = [this, finished = std::move(finished)](bool ran) {
            if (screen) screen->Destroy();
            screen = {};
            engine::Time::SetTimeScale(savedTimeScale);
            finished(ran);
        };
        return s;
    }
    void Close() {
        if (!screen) return;
        // The callback is dropped first: the screen's destruction leads to Finish(false), which
        // would otherwise report an end to an ad that is being disposed of or destroyed.
        if (auto* s = screen->Get<HouseAdScreen>()) s->onFinished = {};
        screen->Destroy();
        screen = {};
        engine::Time::SetTimeScale(savedTimeScale);
    }
};

// An ad goes from Idle through Loading, Ready and Showing back to Idle, so each showing needs a
// new load. Nothing leads out of Disposed.
enum class State { Idle, Loading, Ready, Showing, Disposed };

// A report that reaches the ad only while it is alive and still in the generation it was sent in:
// a new load or a disposal silences what an older one had under way.
template <class Ad>
std::function<void()> To(const std::shared_ptr<Ad>& ad, std::function<void(Ad&)> f) {
    // Held weakly, so that a queued report does not keep alive an ad that the game has let go.
    std::weak_ptr<Ad> weak = ad;
    const int gen = ad->generation;
    return [weak, gen, f = std::move(f)] {
        if (auto a = weak.lock(); a && a->generation == gen) f(*a);
    };
}

// What a video and an interstitial share: a load that is ready a moment later, a show refused with
// its reason, the screen it puts up, and a disposal that silences whatever was under way.
template <class Self>
class HouseAd {
public:
    int generation = 0;

protected:
    explicit HouseAd(std::shared_ptr<Hub> hub) : hub_(std::move(hub)) {}
    ~HouseAd() {
        // Only the ad that is showing may close the screen; otherwise the one that is up belongs
        // to another ad.
        if (state_ == State::Showing) hub_->Close();
    }

    // Needs a shared_ptr that owns the ad, so it cannot be used in a constructor or destructor.
    // The network makes its ads with make_shared for this reason.
    std::shared_ptr<Self> Me() { return static_cast<Self*>(this)->shared_from_this(); }
    /// A report to this ad, in this generation, `delay` real seconds from now.
    void Send(double delay, std::function<void(Self&)> f) { hub_->Queue(delay, To<Self>(Me(), std::move(f))); }

    /// Loads; a loaded ad says again that it is ready. `ready` raises the kind's own event.
    void LoadAd(void (*ready)(Self&)) {
        if (state_ == State::Disposed || state_ == State::Showing) return;
        if (state_ == State::Ready) {
            Send(0, ready);
            return;
        }
        // Also reached while still Loading: a second Load 0.3 s after the first silences the first
        // report and starts the 0.5 s again, so the ad is ready once, at 0.8 s.
        ++generation;
        state_ = State::Loading;
        Send(kHouseAdLoadSeconds, [ready](Self& a) {
            a.state_ = State::Ready;
            ready(a);
        });
    }
    bool ReadyToShow() const { return state_ == State::Ready && !hub_->Up(); }

    /// Puts the ad's screen up; false, with the reason reported through `failed`, when it cannot.
    /// `finished` hears whether the screen ran to its end, in this generation only.
    HouseAdScreen* OpenScreen(const char* tmpl, void (*failed)(Self&, int32_t),
                              std::function<void(Self&, bool)> finished) {
        if (state_ != State::Ready || hub_->Up()) {
            // Disposal is named before a busy screen, and a busy screen before a missing load. A
            // disposed ad can still report kAdDisposed, because the report is sent in the
            // generation that the disposal began.
            const int32_t code = state_ == State::Disposed ? kAdDisposed : hub_->Up() ? kAdBusy : kAdNotLoaded;
            Send(0, [failed, code](Self& a) { failed(a, code); });
            return nullptr;
        }
        const int gen = generation;
        std::weak_ptr<Self> weak = Me();
        HouseAdScreen* s = hub_->Open(tmpl, [weak, gen, finished = std::move(finished)](bool ran) {
            auto a = weak.lock();
            if (!a || a->generation != gen) return;
            a->state_ = State::Idle;
            finished(*a, ran);
        });
        // The state is still Ready here, so the ad can be shown again without another load.
        if (!s) {
            Send(0, [failed](Self& a) { failed(a, kAdNotLoaded); });
            return nullptr;
        }
        state_ = State::Showing;
        return s;
    }
    void DisposeAd() {
        // The screen has to be closed while the state still says Showing; after the next line
        // nothing would tell that it was this ad's.
        if (state_ == State::Showing) hub_->Close();
        state_ = State::Disposed;
        ++generation;
    }

    // Shared, so that an ad may outlive the network that made it.
    std::shared_ptr<Hub> hub_;
    State state_ = State::Idle;
};

class HouseVideo : public VideoAd, public HouseAd<HouseVideo>, public std::enable_shared_from_this<HouseVideo> {
public:
    explicit HouseVideo(std::shared_ptr<Hub> hub) : HouseAd(std::move(hub)) {}

    void Load() override {
        LoadAd([](HouseVideo& v) { v.OnPlayable.Raise(); });
    }
    bool IsPlayable() const override { return ReadyToShow(); }
    void Play() override {
        HouseAdScreen* s = OpenScreen(
            "ads/video", [](HouseVideo& v, int32_t code) { v.OnError.Raise(code); },
            [](HouseVideo& v, bool ran) {
                // Copied at the end of the screen, so that the later report carries this showing's
                // click.
                const bool clicked = v.clicked_;
                v.Send(0, [ran, clicked](HouseVideo& a) { a.OnEnded.Raise(ran, clicked); });
            });
        if (!s) return;
        clicked_ = false;
        std::weak_ptr<HouseVideo> weak = Me();
        s->onClicked = [weak] {
            if (auto v = weak.lock()) v->clicked_ = true;
        };
        Send(0, [](HouseVideo& v) { v.OnStarted.Raise(); });
    }
    void Dispose() override { DisposeAd(); }

private:
    friend class HouseAd<HouseVideo>;
    bool clicked_ = false;
};

class HouseInterstitial : public InterstitialAd,
                          public HouseAd<HouseInterstitial>,
                          public std::enable_shared_from_this<HouseInterstitial> {
public:
    explicit HouseInterstitial(std::shared_ptr<Hub> hub) : HouseAd(std::move(hub)) {}

    void Load() override {
        LoadAd([](HouseInterstitial& a) { a.OnReceived.Raise(); });
    }
    bool IsReady() const override { return ReadyToShow(); }
    void Show() override {
        HouseAdScreen* s = OpenScreen(
            "ads/interstitial", [](HouseInterstitial& a, int32_t code) { a.OnError.Raise(code); },
            [](HouseInterstitial& a, bool) { a.Send(0, [](HouseInterstitial& x) { x.OnDismissed.Raise(); }); });
        if (!s) return;
        std::weak_ptr<HouseInterstitial> weak = Me();
        // Pressing the card does not close it: OnClicked is sent at each press, and OnDismissed
        // only once the screen finishes.
        s->onClicked = [weak] {
            if (auto a = weak.lock()) a->Send(0, [](HouseInterstitial& x) { x.OnClicked.Raise(); });
        };
        Send(0, [](HouseInterstitial& a) { a.OnPresented.Raise(); });
    }
    void Dispose() override { DisposeAd(); }

private:
    friend class HouseAd<HouseInterstitial>;
};

class Dispatcher : public engine::System {
public:
    explicit Dispatcher(std::shared_ptr<Hub> hub) : hub_(std::move(hub)) {}
    void PlatformEvents() override { hub_->Deliver(); }
    void Shutdown() override {
        hub_->reports.clear();
        // With no screen held, an ad destroyed after the shutdown finds nothing to close.
        hub_->screen = {};
    }

private:
    std::shared_ptr<Hub> hub_;
};

class HouseAds : public AdNetwork {
public:
    // The number passed in is not used: each video shows the same template, and so does each
    // interstitial.
    std::shared_ptr<VideoAd> CreateVideo(int32_t) override { return std::make_shared<HouseVideo>(hub_); }
    std::shared_ptr<InterstitialAd> CreateInterstitial(int32_t) override {
        return std::make_shared<HouseInterstitial>(hub_);
    }
    void StartDispatcher(engine::Engine& engine) override {
        // Starting twice is harmless: an engine that already has a Dispatcher gets no second one.
        if (!engine.GetSystem<Dispatcher>()) engine.AddSystem<Dispatcher>(hub_);
    }
    bool ScreenUp() const override { return hub_->Up(); }

private:
    std::shared_ptr<Hub> hub_ = std::make_shared<Hub>();
};

}  // namespace

std::unique_ptr<AdNetwork> MakeHouseAds() { return std::make_unique<HouseAds>(); }

void RegisterHouseAdTypes() {
    auto& reg = engine::TypeRegistry::Get();
    reg.Component<HouseAdScreen>("HouseAdScreen");
    reg.Component<HouseAdMotion>("HouseAdMotion");
}

// ---- The screen ----

void HouseAdScreen::Describe(engine::Type<HouseAdScreen>& t) {
    t.Field("duration", &HouseAdScreen::duration);
    t.Field("countdown", &HouseAdScreen::countdown);
    t.Field("progress", &HouseAdScreen::progress);
    t.Operation("Close", &HouseAdScreen::Close);
    t.Operation("Click", &HouseAdScreen::Click);
}

// A video skipped at 3.2 of its 5 seconds reports false; a card, whose duration is 0, reports
// false whenever it is closed.
void HouseAdScreen::Close() { Finish(duration > 0 && elapsed_ >= duration); }

void HouseAdScreen::Click() {
    if (onClicked) onClicked();
}

void HouseAdScreen::OnFrame(float) {
    if (finished_) return;
    // The game's clock stands still under the ad: the ad runs on real time.
    elapsed_ += engine::Time::UnscaledDeltaTime();
    if (duration <= 0) return;
    const double left = std::max(0.0, duration - elapsed_);
    // Rounded up, so that 0 appears only at the very end: 1.2 s into a 5 s video, 3.8 s are left
    // and the label shows 4.
    if (countdown) countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    if (progress) progress->anchorMax.x = static_cast<float>(std::clamp(elapsed_ / duration, 0.0, 1.0));
    if (elapsed_ >= duration) Finish(true);
}

void HouseAdScreen::OnDestroy() {
    // Taken down by anything but its own end (the game closing): the ad still ends, unwatched.
    Finish(false);
}

void HouseAdScreen::Finish(bool ran) {
    if (finished_) return;
    // Set before the callback runs, because the callback destroys this screen and OnDestroy comes
    // back here.
    finished_ = true;
    // The callback is run from a local copy, which stays whole even when the screen that held it
    // is taken down during the call.
    if (auto f = std::move(onFinished)) {
        onFinished = {};
        f(ran);
    }
}

// ---- Motion ----

void HouseAdMotion::Describe(engine::Type<HouseAdMotion>& t) {
    t.Field("from", &HouseAdMotion::from);
    t.Field("to", &HouseAdMotion::to);
    t.Field("period", &HouseAdMotion::period);
    t.Field("offset", &HouseAdMotion::offset);
    t.Field("hop", &HouseAdMotion::hop);
    t.Field("hops", &HouseAdMotion::hops);
    t.Field("spin", &HouseAdMotion::spin);
}

void HouseAdMotion::OnFrame(float) {
    auto* rt = object().Get<engine::widgets::RectTransform>();
    // A period of 0 or less would break the division below; it stops the spin as well as the
    // movement.
    if (!rt || period <= 0) return;
    t_ += engine::Time::UnscaledDeltaTime();
    // The share of the pass done, from 0 up to but not including 1; then the rectangle starts
    // again at `from`. With a period of 2 and an offset of 0.5, 3 s in gives fmod(3.5, 2) / 2 =
    // 0.75.
    const double u = std::fmod(t_ + offset, static_cast<double>(period)) / period;
    glm::vec2 p = from + (to - from) * static_cast<float>(u);
    // The absolute sine gives one arch per hop: with hops = 2 the height is 0 at u = 0 and 0.5,
    // and full at 0.25 and 0.75.
    if (hop != 0) p.y += hop * static_cast<float>(std::abs(std::sin(u * 3.14159265358979 * hops)));
    rt->anchoredPosition = p;
    if (spin != 0) {
        auto& tr = object().transform();
        // Wrapped at 360 degrees while still a double, so that a long run does not cost the float
        // its precision.
        tr.SetLocalEulerAngles({0, 0, static_cast<float>(std::fmod(t_ * spin, 360.0))});
    }
}

}  // namespace platform
