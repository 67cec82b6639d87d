/*
 * Shows queued notices as cards, one on screen at a time. A request joins the queue and, if no
 * card is up, gets its card from the template at once. The card then counts its own time frame by
 * frame, slides in and out, and destroys itself. Its destruction frees the single place, and the
 * next poll fills it from the queue.
 */
#include "platform/system_notification.h"

#include <algorithm>
#include <deque>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/loader.h"
#include "engine/scene/scene.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "platform/push_service.h"

namespace platform {
namespace {

struct Waiting {
    PushNotice notice;
    std::function<void()> opened;
};

struct Cards {
    engine::Ref<engine::Object> shown;
    std::deque<Waiting> waiting;
};

Cards& C() {
    static Cards c;
    return c;
}

// A notice leaves the queue before its card is built, so one whose card fails is only logged: its
// `opened` does not run, and the next poll goes on with the notice behind it instead of trying the
// same one again.
void ShowNext() {
    Cards& c = C();
    if (c.shown || c.waiting.empty()) return;
    Waiting w = std::move(c.waiting.front());
    c.waiting.pop_front();
    engine::Object* o = engine::SceneLoader::Spawn(engine::Template{"platform/notification"});
    auto* card = o ? o->Get<SystemNotificationCard>() : nullptr;
    if (!card) {
        if (o) o->Destroy();
        engine::Warn("The notification card could not be built; shown in the log: {}: {}", w.notice.title,
                     w.notice.message);
        return;
    }
    engine::World::Current().KeepAcrossLoads(*o);
    if (card->title) card->title->SetText(w.notice.title);
    if (card->message) card->message->SetText(w.notice.message);
    card->onOpened = std::move(w.opened);
    // The next card comes with the next frame's poll, not from inside this one's destruction.
    card->onGone = [] { C().shown = {}; };
    c.shown = o;
}

}  // namespace

void ShowSystemNotification(const PushNotice& notice, std::function<void()> opened) {
    engine::Info("Notification: {}: {}", notice.title, notice.message);
    C().waiting.push_back({notice, std::move(opened)});
    ShowNext();
}

void PumpSystemNotifications() { ShowNext(); }

void RegisterSystemNotificationTypes() {
    engine::TypeRegistry::Get().Component<SystemNotificationCard>("SystemNotificationCard");
}

void SystemNotificationCard::Describe(engine::Type<SystemNotificationCard>& t) {
    t.Field("card", &SystemNotificationCard::card);
    t.Field("title", &SystemNotificationCard::title);
    t.Field("message", &SystemNotificationCard::message);
    t.Field("shownY", &SystemNotificationCard::shownY);
    t.Field("hiddenY", &SystemNotificationCard::hiddenY);
    t.Operation("Open", &SystemNotificationCard::Open);
}

void SystemNotificationCard::Open() {
    if (gone_) return;
    // Taken out and cleared before it runs, so a second tap while the card slides away opens
    // nothing.
    if (auto f = std::move(onOpened)) {
        onOpened = {};
        engine::Guarded("opened notification", f);
    }
    // Opened, it goes at once.
    elapsed_ = std::max(elapsed_, kNotificationSlide + kNotificationSeconds);
}

void SystemNotificationCard::Place() {
    if (!card) return;
    // In, stay, out: eased on the way in and out.
    const double in = std::clamp(elapsed_ / kNotificationSlide, 0.0, 1.0);
    const double out =
        std::clamp((elapsed_ - kNotificationSlide - kNotificationSeconds) / kNotificationSlide, 0.0, 1.0);
    // 1 in full view, 0 out of sight. Halfway in, at 0.125 s, `in` is 0.5 and the ease 0.75, so
    // with the default heights y is 130 - 142 * 0.75 = 23.5; halfway out, at 5.375 s, it is the
    // same.
    const double ease = [](double u) { return 1 - (1 - u) * (1 - u); }(in)-out * out;
    card->anchoredPosition.y = static_cast<float>(hiddenY + (shownY - hiddenY) * ease);
}

void SystemNotificationCard::OnFrame(float) {
    if (gone_) return;
    // The device's card runs on real time, whatever the game's clock does.
    elapsed_ += engine::Time::UnscaledDeltaTime();
    Place();
    if (elapsed_ >= kNotificationSeconds + 2 * kNotificationSlide) object().Destroy();
}

void SystemNotificationCard::OnDestroy() {
    if (gone_) return;
    gone_ = true;
    if (auto f = std::move(onGone)) f();
}

}  // namespace platform
