#pragma once
// The banner owner: the one-line banner and the queue of amount banners. The first owner created is
// kept for the whole run (later ones remove themselves), so banners queued before a scene change play
// after it; its banners are parts of its own object and live as long as it does.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/stock_hooks.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "ui/increment_banner_script.h"
#include "ui/pop_up_banner.h"
#include "ui/slow_updater.h"

class PopUpScript : public engine::Component, public ISlowUpdater {
public:
    struct Increment {
        ConsumableType type = ConsumableType::Coin;
        engine::Ref<IncrementBannerScript> incrementScript;
        static void Describe(engine::Type<Increment>& t) {
            t.Field("type", &Increment::type);
            t.Field("incrementScript", &Increment::incrementScript);
        }
    };

    engine::Ref<engine::widgets::Canvas> popUpBanner;
    engine::Ref<Torvane::PopUpBanner::PopUpBanner> popUpBannerScript;
    engine::Ref<engine::widgets::Label> bannerMsg;
    float BannerSpeed = 2;
    std::vector<Increment> incrementBanners;

    /// The speed factor every queued amount banner gets.
    static inline float bannerSpeed = 2;

    static void Describe(engine::Type<PopUpScript>& t);

    /// The kept owner, or null before the first one was created.
    static PopUpScript* Instance() { return instance_.Get(); }
    /// Shows the one-line banner, restarting it when one is on show.
    static void ShowPopBanner(const std::string& _msg);
    /// Queues an amount banner for a change the stock has already made.
    static void IncrementConsumable(ConsumableType _type, int _amount);
    /// Queues a coin banner; for trying banners out from content.
    void Teste(int tes);

    engine::Routine SlowUpdate(float refresTime = 1) override;
    size_t Queued() const { return IncrementSequence.size(); }

protected:
    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    void SetBannerOpen(bool open);

    std::deque<std::function<void()>> IncrementSequence;
    engine::RoutineHandle slowUpdate;
    bool removing_ = false;
    static inline engine::Ref<PopUpScript> instance_;
};
