#pragma once
// The device's own notification card: how a notification that falls due while the game is in front is
// shown. It drops in at the top of the screen over everything, stays a few seconds and goes; a tap on
// it opens the notification. Its look is the template "platform/notification". Due notifications wait
// their turn, one card at a time.
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"

namespace platform {

struct PushNotice;

/// Real seconds a card stays in full view.
constexpr double kNotificationSeconds = 5.0;
/// Real seconds of its drop in, and of its rise away.
constexpr double kNotificationSlide = 0.25;

/// Shows a card for the notice; `opened` runs when the player taps it.
void ShowSystemNotification(const PushNotice& notice, std::function<void()> opened);
/// Brings the next waiting card once the last has gone; the push service polls it every frame.
void PumpSystemNotifications();
/// Registers the card's component.
void RegisterSystemNotificationTypes();

/// The card on the root of its template.
class SystemNotificationCard : public engine::Component {
public:
    engine::Ref<engine::widgets::RectTransform> card;
    engine::Ref<engine::widgets::Label> title, message;
    /// Where the card stands in full view, and where it waits out of sight above.
    float shownY = -12, hiddenY = 130;

    static void Describe(engine::Type<SystemNotificationCard>& t);
    /// The player's tap.
    void Open();
    /// Seconds since the card came.
    double Elapsed() const { return elapsed_; }

    std::function<void()> onOpened;
    std::function<void()> onGone;

    void OnFrame(float dt) override;
    void OnDestroy() override;

private:
    void Place();
    double elapsed_ = 0;
    bool gone_ = false;
};

}  // namespace platform
