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

    static double Now() { return engine::Time::RealtimeSinceStartup(); }
    void Queue(double delay, std::function<void()> f) { reports.push_back({Now() + delay, std::move(f)}); }
    void Deliver() {
        const double now = Now();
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
        savedTimeScale = engine::Time::TimeScale();
        engine::Time::SetTimeScale(0);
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
        if (auto* s = screen->Get<HouseAdScreen>()) s->onFinished = {};
        screen->Destroy();
        screen = {};
        engine::Time::SetTimeScale(savedTimeScale);
    }
};

enum class State { Idle, Loading, Ready, Showing, Disposed };

// A report that reaches the ad only while it is alive and still in the generation it was sent in:
// a new load or a disposal silences what an older one had under way.
template <class Ad>
std::function<void()> To(const std::shared_ptr<Ad>& ad, std::function<void(Ad&)> f) {
    std::weak_ptr<Ad> weak = ad;
    const int gen = ad->generation;
    return [weak, gen, f = std::move(f)] {
        if (auto a = weak.lock(); a && a->generation == gen) f(*a);
    };
}

class HouseVideo : public VideoAd, public std::enable_shared_from_this<HouseVideo> {
public:
    explicit HouseVideo(std::shared_ptr<Hub> hub) : hub_(std::move(hub)) {}
    int generation = 0;

    void Load() override {
        if (state_ == State::Disposed || state_ == State::Showing) return;
        if (state_ == State::Ready) {
            hub_->Queue(0, To<HouseVideo>(shared_from_this(), [](HouseVideo& v) { v.OnPlayable.Raise(); }));
            return;
        }
        ++generation;
        state_ = State::Loading;
        hub_->Queue(kHouseAdLoadSeconds, To<HouseVideo>(shared_from_this(), [](HouseVideo& v) {
                        v.state_ = State::Ready;
                        v.OnPlayable.Raise();
                    }));
    }
    bool IsPlayable() const override { return state_ == State::Ready && !hub_->Up(); }
    void Play() override {
        auto self = shared_from_this();
        if (state_ != State::Ready || hub_->Up()) {
            const int32_t code = state_ == State::Disposed ? kAdDisposed : hub_->Up() ? kAdBusy : kAdNotLoaded;
            hub_->Queue(0, To<HouseVideo>(self, [code](HouseVideo& v) { v.OnError.Raise(code); }));
            return;
        }
        const int gen = generation;
        std::weak_ptr<HouseVideo> weak = self;
        HouseAdScreen* s = hub_->Open("ads/video", [weak, gen](bool ran) {
            auto v = weak.lock();
            if (!v || v->generation != gen) return;
            v->state_ = State::Idle;
            const bool clicked = v->clicked_;
            v->hub_->Queue(0, To<HouseVideo>(v, [ran, clicked](HouseVideo& a) { a.OnEnded.Raise(ran, clicked); }));
        });
        if (!s) {
            hub_->Queue(0, To<HouseVideo>(self, [](HouseVideo& v) { v.OnError.Raise(kAdNotLoaded); }));
            return;
        }
        state_ = State::Showing;
        clicked_ = false;
        s->onClicked = [weak] {
            if (auto v = weak.lock()) v->clicked_ = true;
        };
        hub_->Queue(0, To<HouseVideo>(self, [](HouseVideo& v) { v.OnStarted.Raise(); }));
    }
    void Dispose() override {
        if (state_ == State::Showing) hub_->Close();
        state_ = State::Disposed;
        ++generation;
    }
    ~HouseVideo() override {
        if (state_ == State::Showing) hub_->Close();
    }

private:
    std::shared_ptr<Hub> hub_;
    State state_ = State::Idle;
    bool clicked_ = false;
};

class HouseInterstitial : public InterstitialAd, public std::enable_shared_from_this<HouseInterstitial> {
public:
    explicit HouseInterstitial(std::shared_ptr<Hub> hub) : hub_(std::move(hub)) {}
    int generation = 0;

    void Load() override {
        if (state_ == State::Disposed || state_ == State::Showing) return;
        if (state_ == State::Ready) {
            hub_->Queue(0,
                        To<HouseInterstitial>(shared_from_this(), [](HouseInterstitial& a) { a.OnReceived.Raise(); }));
            return;
        }
        ++generation;
        state_ = State::Loading;
        hub_->Queue(kHouseAdLoadSeconds, To<HouseInterstitial>(shared_from_this(), [](HouseInterstitial& a) {
                        a.state_ = State::Ready;
                        a.OnReceived.Raise();
                    }));
    }
    bool IsReady() const override { return state_ == State::Ready && !hub_->Up(); }
    void Show() override {
        auto self = shared_from_this();
        if (state_ != State::Ready || hub_->Up()) {
            const int32_t code = state_ == State::Disposed ? kAdDisposed : hub_->Up() ? kAdBusy : kAdNotLoaded;
            hub_->Queue(0, To<HouseInterstitial>(self, [code](HouseInterstitial& a) { a.OnError.Raise(code); }));
            return;
        }
        const int gen = generation;
        std::weak_ptr<HouseInterstitial> weak = self;
        HouseAdScreen* s = hub_->Open("ads/interstitial", [weak, gen](bool) {
            auto a = weak.lock();
            if (!a || a->generation != gen) return;
            a->state_ = State::Idle;
            a->hub_->Queue(0, To<HouseInterstitial>(a, [](HouseInterstitial& x) { x.OnDismissed.Raise(); }));
        });
        if (!s) {
            hub_->Queue(0, To<HouseInterstitial>(self, [](HouseInterstitial& a) { a.OnError.Raise(kAdNotLoaded); }));
            return;
        }
        state_ = State::Showing;
        s->onClicked = [weak] {
            auto a = weak.lock();
            if (a) a->hub_->Queue(0, To<HouseInterstitial>(a, [](HouseInterstitial& x) { x.OnClicked.Raise(); }));
        };
        hub_->Queue(0, To<HouseInterstitial>(self, [](HouseInterstitial& a) { a.OnPresented.Raise(); }));
    }
    void Dispose() override {
        if (state_ == State::Showing) hub_->Close();
        state_ = State::Disposed;
        ++generation;
    }
    ~HouseInterstitial() override {
        if (state_ == State::Showing) hub_->Close();
    }

private:
    std::shared_ptr<Hub> hub_;
    State state_ = State::Idle;
};

class Dispatcher : public engine::System {
public:
    explicit Dispatcher(std::shared_ptr<Hub> hub) : hub_(std::move(hub)) {}
    void PlatformEvents() override { hub_->Deliver(); }
    void Shutdown() override {
        hub_->reports.clear();
        hub_->screen = {};
    }

private:
    std::shared_ptr<Hub> hub_;
};

class HouseAds : public AdNetwork {
public:
    std::shared_ptr<VideoAd> CreateVideo(int32_t) override { return std::make_shared<HouseVideo>(hub_); }
    std::shared_ptr<InterstitialAd> CreateInterstitial(int32_t) override {
        return std::make_shared<HouseInterstitial>(hub_);
    }
    void StartDispatcher(engine::Engine& engine) override {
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
    finished_ = true;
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
    if (!rt || period <= 0) return;
    t_ += engine::Time::UnscaledDeltaTime();
    const double u = std::fmod(t_ + offset, static_cast<double>(period)) / period;
    glm::vec2 p = from + (to - from) * static_cast<float>(u);
    if (hop != 0) p.y += hop * static_cast<float>(std::abs(std::sin(u * 3.14159265358979 * hops)));
    rt->anchoredPosition = p;
    if (spin != 0) {
        auto& tr = object().transform();
        tr.SetLocalEulerAngles({0, 0, static_cast<float>(std::fmod(t_ * spin, 360.0))});
    }
}

}  // namespace platform
