#pragma once
// The world map's daily gift: seven day slots, each with a fixed gift, collected one a day in order on
// the internet clock (never the device's), the row starting again after the seventh. A missed day
// keeps the row; a rewarded video doubles the day's gift. Between collections the screen counts down
// to the next day in the device's local time.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/date_time.h"
#include "core/stock_hooks.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "services/internet_date_time.h"
#include "ui/pop_up_details.h"
#include "ui/slow_updater.h"
#include "ui/transform_animation.h"

class DailyReward : public engine::Component, public ISlowUpdater {
public:
    /// The last slot's index.
    static constexpr int32_t limitDays = 6;
    static constexpr const char* kDayIndexKey = "dayIndex";
    static constexpr const char* kLastDayKey = "lastDay";
    /// Seconds after start before a waiting gift opens its screen by itself.
    static constexpr double kAutoOpenAfter = 90;
    /// Real seconds that the double button's shrink may take before it leaves the row.
    static constexpr double kDoubleShrinkSeconds = 0.5;

    /// One slot's gift.
    struct RewardUnit {
        ConsumableType type = ConsumableType::Coin;
        int32_t amount = 0;
        /// Grants amount x multiplier, with its banner.
        void Collect(int32_t multiplier) const;
        static void Describe(engine::Type<RewardUnit>& t);
    };

    /// One slot's widgets.
    struct Group {
        engine::Ref<engine::widgets::Button> group;
        engine::Ref<engine::widgets::Image> icon;
        engine::Ref<engine::widgets::Label> quantity;
        engine::Ref<engine::widgets::Image> badge;
        engine::Ref<engine::widgets::Label> number;
        engine::Ref<engine::widgets::Image> collectMark;
        engine::Ref<TransformAnimation> animation;
        bool isDouble = false;

        void ChangeAspect(engine::Color iconColor, std::shared_ptr<engine::render::Sprite> badgeSprite,
                          engine::Color numberColor, std::shared_ptr<engine::render::Sprite> mark);
        void DoubleQuantity();
        void NormalQuantity();
        static void Describe(engine::Type<Group>& t);
    };

    std::vector<RewardUnit> rewards;
    std::vector<Group> groups;
    std::shared_ptr<engine::render::Sprite> normalBadge, theDayBadge, checkIcon, collectIcon;
    engine::Color collectedColor{0.55f, 0.5f, 0.45f, 1};
    engine::Color theDayNumberColor{1, 0.85f, 0.3f, 1};
    engine::Ref<engine::Object> giftScreen;
    engine::Ref<engine::widgets::Button> giftCollectButton, videoDoubleButton;
    /// The gift icon's shake, on while a gift waits (its "Shake").
    engine::Ref<TransformAnimation> giftAnimator;
    engine::Ref<engine::Object> lojaTela, settingTela;
    engine::Ref<engine::widgets::Label> collectMsg;
    std::string tapToCollect = "Tap to collect!";
    std::string comeBackTomorrow = "Come back in {0}";
    std::shared_ptr<engine::AudioClip> collectSound;

    static void Describe(engine::Type<DailyReward>& t);

    void Collect();
    void DoubleRewards();
    void OpenScreen();
    void CloseScreen();
    engine::Routine SlowUpdate(float refresTime) override;

    /// The clock's result, as the internet clock raises it.
    void OnClockResult(const InternetDateTime::WorldClockResult& r);

    int32_t DayCollected() const { return dayCollected; }
    int32_t DayToCollect() const { return dayToCollect; }
    bool CanOpen() const { return canOpen; }
    bool Available() const { return available_; }
    bool CountingDown() const { return enableTimer; }
    core::DateTime NextDay() const { return nextDay; }
    int32_t UtcOffset() const { return utcOffset; }
    /// The countdown's text now: empty when the next day has come.
    std::string CountdownText() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void Evaluate();
    void SetEnableTimer(bool on);
    void StopTimer();
    void SetButtons(bool on);
    void SetShake(bool on);
    /// The double button shown, whole, with its pulse.
    void ShowDouble();
    /// The double button gone: shrunk away by its fade-outs, or at once when not on screen.
    void HideDouble(bool animated);
    engine::Routine PutAwayDouble();
    void ShowMsg(const std::string& text);
    void ChangeGroups();
    void BlockGroups();
    void Probe();
    static void Fetch();

    int32_t dayCollected = -1;
    int32_t dayToCollect = 0;
    bool canOpen = false;
    bool available_ = false;
    engine::RoutineHandle slowUpdate;
    bool enableTimer = true;
    std::optional<Torvane::PopUp::PopUpDetails> noInternetPopUp;
    core::DateTime lastDay, today, nextDay;
    int32_t utcOffset = 0;
    int32_t rewardMultiplier = 1;
    engine::Event<const InternetDateTime::WorldClockResult&>::Id clockListener_ = 0;
};
