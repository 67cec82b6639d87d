/*
 * Plays one banner as a chain of coroutines. Init stores the amounts and then activates the
 * object, because OnEnable reads them when it resets the visuals and starts Sequence. Sequence
 * awaits the slides and Count in turn and deactivates the object at the end. Slide is the shared
 * easing loop and hands its values to a setter; the setters ignore missing references, so a banner
 * without an icon or label still runs.
 */
#include "ui/increment_banner_script.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "ui/animations.h"

void IncrementBannerScript::Describe(engine::Type<IncrementBannerScript>& t) {
    t.Field("amountText", &IncrementBannerScript::amountText);
    t.Field("incrementText", &IncrementBannerScript::incrementText);
    t.Field("icon", &IncrementBannerScript::icon);
    t.Field("moveDirection", &IncrementBannerScript::moveDirection);
    t.Field("groupPosition", &IncrementBannerScript::groupPosition);
    t.Field("slingAnimMultpr", &IncrementBannerScript::slingAnimMultpr);
}

void IncrementBannerScript::OnCreate() {
    rectTrans_ = object().Get<engine::widgets::RectTransform>();
    // Recorded before ResetPlaces moves the icon, since IconRest and the icon's return slide are
    // both measured from it.
    if (icon) initialPos_ = icon->anchoredPosition;
    // The overshoot is a fraction of the shown position: 200 × 0.1 gives 20, so Sling returns 220
    // on an enabled axis. An axis that is off stays at `show`.
    maxPos_ = groupPosition.show * slingAnimMultpr;
    ResetPlaces();
}

glm::vec2 IncrementBannerScript::Sling() const {
    glm::vec2 p = groupPosition.show;
    if (moveDirection.X) p.x += maxPos_.x;
    if (moveDirection.Y) p.y += maxPos_.y;
    return p;
}

// An enabled axis rests 20 units short of the scene position; a disabled one keeps the icon's
// current coordinate.
glm::vec2 IncrementBannerScript::IconRest() const {
    glm::vec2 p = icon ? icon->anchoredPosition : glm::vec2(0);
    if (moveDirection.X) p.x = initialPos_.x - 20;
    if (moveDirection.Y) p.y = initialPos_.y - 20;
    return p;
}

glm::vec2 IncrementBannerScript::PanelPos() const { return rectTrans_ ? rectTrans_->anchoredPosition : glm::vec2(0); }
void IncrementBannerScript::SetPanelPos(glm::vec2 p) {
    if (rectTrans_) rectTrans_->anchoredPosition = p;
}
glm::vec2 IncrementBannerScript::IconPos() const { return icon ? icon->anchoredPosition : glm::vec2(0); }
void IncrementBannerScript::SetIconPos(glm::vec2 p) {
    if (icon) icon->anchoredPosition = p;
}
glm::vec2 IncrementBannerScript::LabelScale() const {
    return incrementText ? glm::vec2(incrementText->transform().LocalScale()) : glm::vec2(0);
}
void IncrementBannerScript::SetLabelScale(glm::vec2 s) {
    if (incrementText) incrementText->transform().SetLocalScale({s.x, s.y, 1});
}

void IncrementBannerScript::ResetPlaces() {
    SetPanelPos(groupPosition.hide);
    if (icon) SetIconPos(IconRest());
}

void IncrementBannerScript::Init(int64_t increment, int64_t current, float _speedMultpr) {
    incrementAmount = increment;
    // The total before the change, not below 0: an increment of 50 with a current 120 starts at
    // 70, and -30 with 70 starts at 100.
    currentAmount = std::max<int64_t>(current - increment, 0);
    speedMultpr = _speedMultpr;
    object().SetActive(true);
}

void IncrementBannerScript::ShowChange(int64_t remaining) {
    if (!incrementText) return;
    const int64_t shown = std::min<int64_t>(std::llabs(remaining), int64_t(1) << 31);
    // The sign comes from the whole change, while the figure is the magnitude of what remains.
    incrementText->SetText(fmt::format("{1}{0}", shown, incrementAmount < 0 ? "-" : "+"));
}

void IncrementBannerScript::OnEnable() {
    if (incrementText) incrementText->color = incrementAmount < 0 ? Colors::decrement : Colors::increment;
    ShowChange(incrementAmount);
    SetLabelScale({0, 0});
    if (amountText) amountText->SetText(fmt::format("{}", currentAmount));
    SetPanelPos(groupPosition.hide);
    // Zero would stop the slides from advancing and would be a divisor in the waits.
    if (speedMultpr == 0) speedMultpr = 1;
    StartRoutine(Sequence());
}

// Each frame covers the fraction `t` of the remaining gap, and `t` itself grows with time, so the
// motion starts gently. At t = 0.5 a gap of 100 becomes 50; from t = 1 the whole gap closes. The
// end test then reports `to` itself, so no rounding error is left behind.
engine::Routine IncrementBannerScript::Slide(glm::vec2 from, glm::vec2 to, float rate,
                                             std::function<void(glm::vec2)> report) {
    float t = 0;
    glm::vec2 value = from;
    for (;;) {
        if (Animations::Approximately(value.x, to.x) && Animations::Approximately(value.y, to.y)) {
            report(to);
            co_return;
        }
        value += (to - value) * std::min(t, 1.0f);
        t += engine::Time::DeltaTime() * rate * speedMultpr;
        report(value);
        co_await engine::EndOfFrame{};
    }
}

engine::Routine IncrementBannerScript::Sequence() {
    // The panel's slides go through one slot, so a later slide takes the panel over from an earlier one.
    auto panel = [this]() {
        // A slide's id goes stale as soon as the next one is made. The older routine runs on, but
        // its reports are dropped.
        const uint64_t id = ++panelSlideId_;
        return [this, id](glm::vec2 p) {
            if (id == panelSlideId_) SetPanelPos(p);
        };
    };
    auto iconTo = [this](glm::vec2 p) { SetIconPos(p); };
    auto label = [this](glm::vec2 s) { SetLabelScale(s); };

    co_await StartRoutine(Slide(PanelPos(), Sling(), 1.7f, panel()));
    if (icon) {
        co_await StartRoutine(Slide(IconPos(), IconRest(), 10, iconTo));
        // Not awaited, so the icon returns while the panel settles at `show`.
        StartRoutine(Slide(IconPos(), initialPos_, 10, iconTo));
    }
    co_await StartRoutine(Slide(PanelPos(), groupPosition.show, 1.7f, panel()));
    co_await StartRoutine(Slide(LabelScale(), {1.3f, 1.3f}, 1.7f, label));
    co_await StartRoutine(Slide(LabelScale(), {1, 1}, 1.7f, label));
    co_await StartRoutine(Count());
    co_await engine::GameSeconds(0.4 / speedMultpr);
    co_await StartRoutine(Slide(LabelScale(), {0, 0}, 2.5f, label));
    // Not awaited: with an icon the panel slings out while the icon moves. Without one the hiding
    // slide follows at once and takes the panel over.
    StartRoutine(Slide(PanelPos(), Sling(), 1.7f, panel()));
    if (icon) co_await StartRoutine(Slide(IconPos(), IconRest(), 8, iconTo));
    co_await StartRoutine(Slide(PanelPos(), groupPosition.hide, 1.7f, panel()));

    if (OnFinishIncrement.ListenerCount() > 0) {
        OnFinishIncrement.Raise();
        // Clearing after the raise also drops a listener that was added during it.
        OnFinishIncrement.Clear();
    }
    ResetPlaces();
    object().SetActive(false);
}

engine::Routine IncrementBannerScript::Count() {
    int64_t cur = currentAmount;
    int64_t remaining = incrementAmount;
    const int64_t final = cur + remaining;
    int64_t step;
    if (incrementAmount >= 0) {
        // Rounding up gives at least 1 for a positive change: 3 gives 1 and 25 gives 3. A change
        // of 0 gives 0, but then the loop is not entered.
        step = static_cast<int64_t>(std::ceil(static_cast<float>(incrementAmount) * 0.1f));
    } else {
        // Division truncates toward zero: -25 gives -2, but -7 gives 0, which would loop forever
        // without the -1.
        step = incrementAmount / 10;
        if (step == 0) step = -1;
    }
    while (incrementAmount >= 0 ? cur < final : cur > final) {
        cur += step;
        if (amountText) amountText->SetText(fmt::format("{}", cur));
        remaining -= step;
        ShowChange(remaining);
        co_await engine::GameSeconds(0.1 / speedMultpr);
    }
    // The last step can pass the total: from 0, 25 in steps of 3 reaches 27, and this puts back
    // the exact figure.
    if (amountText) amountText->SetText(fmt::format("{}", final));
}
