/*
 * Runs one dialog window from show to hide. Display freezes the game clock, stops the former
 * dialog's routines, then starts the tweens and fills in texts, pictures and buttons. A press goes
 * through ClosePanel, which hands the clock back, starts the shrinking and leaves the hiding to a
 * delayed SetIsOpen(false).
 */
#include "ui/pop_up_controller.h"

#include <algorithm>

#include "core/extension_methods.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/widgets/rect_transform.h"
#include "ui/animations.h"

namespace Torvane::PopUp {

void PopUpController::Describe(engine::Type<PopUpController>& t) {
    t.Field("title", &PopUpController::title);
    t.Field("message", &PopUpController::message);
    t.Field("iconText", &PopUpController::iconText);
    t.Field("iconImage", &PopUpController::iconImage);
    t.Field("leftTopImg", &PopUpController::leftTopImg);
    t.Field("leftBotImg", &PopUpController::leftBotImg);
    t.Field("rightTopImg", &PopUpController::rightTopImg);
    t.Field("rightBotImg", &PopUpController::rightBotImg);
    t.Field("bonusIcon", &PopUpController::bonusIcon);
    t.Field("button0", &PopUpController::button0);
    t.Field("button1", &PopUpController::button1);
    t.Field("button2", &PopUpController::button2);
    t.Field("window", &PopUpController::window);
    t.Field("stopInterection", &PopUpController::stopInterection);
    t.Operation("ClosePanel", &PopUpController::ClosePanel);
}

// The search runs only while no window is remembered, and its result is kept for later calls.
// Callers must be ready for null.
PopUpController* PopUpController::Instance() {
    if (!instance_) instance_ = engine::World::Current().FindOfType<PopUpController>();
    if (!instance_) {
        engine::Error("one active dialog window (PopUpController) is needed in the scene");
        return nullptr;
    }
    return instance_.Get();
}

void PopUpController::OnCreate() { instance_ = this; }

// Switches at once, without a tween, and leaves the time scale alone; ClosePanel is what gives the
// game clock back.
void PopUpController::SetIsOpen(bool open) {
    isOpen_ = open;
    closing_ = false;
    if (window) window->SetEnabled(open);
    if (stopInterection) stopInterection->SetEnabled(open);
    StopAllRoutines();
}

void PopUpController::SetPanelScale(glm::vec3 s) {
    // The panel is found by position: an object placed before it among the children would be
    // scaled instead.
    if (!object().Children().empty()) object().Children().front()->transform().SetLocalScale(s);
}

void PopUpController::SetBackdropAlpha(float a) {
    if (auto* backdrop = object().Get<engine::widgets::Image>()) backdrop->color.a = a;
}

void PopUpController::Display(const PopUpDetails* details) {
    if (!details) return;
    // A dialog that replaces an open one finds the scale already at 0; saving that would keep the
    // game frozen after the close. From a scale of 1, the first show saves 1, the second leaves
    // it, and closing restores 1. During a close the scale is already back, so it is read afresh.
    if (!isOpen_ || closing_) timeScaleBefore = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0);
    // Has to come before the tweens start, since it stops every routine, including the hide still
    // pending from a closing dialog.
    SetIsOpen(true);
    StartRoutine(Animations::VectorLerp([this](glm::vec3 s) { SetPanelScale(s); }, glm::vec3(0), glm::vec3(1)));
    StartRoutine(Animations::FloatLerp([this](float a) { SetBackdropAlpha(a); }, 0, kBackdropAlpha));

    if (title) title->SetText(details->title);
    if (message) message->SetText(details->message);
    if (iconImage) {
        if (details->iconImage) {
            iconImage->SetSprite(details->iconImage);
            iconImage->object().SetActive(true);
            if (iconText) iconText->SetText(details->iconText);
        } else {
            iconImage->object().SetActive(false);
        }
    }
    auto corner = [](engine::Ref<engine::widgets::Image>& img, const Sprite& s) {
        if (!img) return;
        if (s) img->SetSprite(s);
        img->SetEnabled(static_cast<bool>(s));
    };
    corner(leftTopImg, details->leftTopImg);
    corner(leftBotImg, details->leftBotImg);
    corner(rightTopImg, details->rightTopImg);
    corner(rightBotImg, details->rightBotImg);

    // The close button keeps the scene's art; only an empty description text hides it.
    if (button0.button) {
        engine::Object& o = button0.button->object();
        if (details->button0Details && details->button0Details->text && details->button0Details->text->empty()) {
            o.SetActive(false);
        } else {
            // Copied, because the click comes after Display has returned, when the caller's
            // details may be gone.
            std::function<void()> action = details->button0Details ? details->button0Details->action : nullptr;
            button0.button->clicked.Clear();
            button0.button->clicked.Add([this, action] {
                // Closing first lets the action show another dialog: its Display sees closing_,
                // saves the restored time scale and cancels the pending hide. In the reverse order
                // ClosePanel would close that new dialog.
                ClosePanel();
                if (action) action();
            });
            o.SetActive(true);
            StartRoutine(PopIn(&o, 0.8f));
        }
    }
    SetButton(button1, details->button1Details, 0.3f);
    SetButton(button2, details->button2Details, 0.3f);
}

void PopUpController::SetButton(ButtonInfo& info, const std::optional<EventButtonDetails>& details, float delay) {
    if (!info.button) return;
    engine::Object& o = info.button->object();
    if (!details) {
        o.SetActive(false);
        return;
    }
    std::function<void()> action = details->action;
    info.button->clicked.Clear();
    info.button->clicked.Add([this, action] {
        ClosePanel();
        if (action) action();
    });
    if (info.text) {
        const std::string text = details->text.value_or("");
        info.text->SetText(text);
        // A text that does not lift itself (the video button's) sits half a line higher, so that every
        // label meets the middle of its button.
        if (auto* rect = info.text->object().Get<engine::widgets::RectTransform>()) {
            // Remembered once, so that repeated shows don't add up. With a scene height of 4 and a
            // font size of 40, a plain text sits at 24 on every show; starting from the current
            // height, the second would give 44.
            if (!info.liftedTextY) info.liftedTextY = rect->anchoredPosition.y;
            const bool lifts = text.find("<voffset") != std::string::npos;
            rect->anchoredPosition.y = *info.liftedTextY + (lifts || text.empty() ? 0 : 0.5f * info.text->fontSize);
        }
    }
    if (info.background) {
        info.background->SetSprite(details->background);
        // Plank pictures stretch by their borders; round or drawn-in ones keep their shape.
        const bool sliced = details->background && details->background->border != glm::vec4(0);
        info.background->type = sliced ? engine::widgets::ImageType::Sliced : engine::widgets::ImageType::Simple;
        info.background->preserveAspect = !sliced;
        info.background->color = details->color.a == 0 ? engine::Color{1, 1, 1, 1} : details->color;
    }
    o.SetActive(true);
    StartRoutine(PopIn(&o, delay));
}

// Grows the button to 1.1, then settles it at 1. Each frame covers min(1, 3t) of the remaining
// gap, so after a third of a second one step closes it. Unscaled time is needed because the game
// clock stands still. The button is taken by value, so the routine keeps its own reference across
// the waits.
engine::Routine PopUpController::PopIn(engine::Ref<engine::Object> button, float delay) {
    auto scale = [&]() { return button->transform().LocalScale(); };
    button->transform().SetLocalScale(glm::vec3(0));
    co_await engine::RealSeconds(delay);
    float t = 0;
    while (scale().x < 1.1f) {
        glm::vec3 s = scale();
        button->transform().SetLocalScale(s + (glm::vec3(1.1f) - s) * std::min(1.0f, t * 3));
        t += engine::Time::UnscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    // Starts the easing anew; with the old t of about 0.33 the first step back would already cover
    // some 80 percent.
    t = 0;
    while (scale().x != 1.0f) {
        glm::vec3 s = scale();
        button->transform().SetLocalScale(s + (glm::vec3(1) - s) * std::min(1.0f, t * 2.5f));
        t += engine::Time::UnscaledDeltaTime();
        co_await engine::NextFrame{};
    }
}

void PopUpController::ClosePanel() {
    if (!isOpen_ || closing_) return;
    closing_ = true;
    engine::Time::SetTimeScale(timeScaleBefore);
    StartRoutine(Animations::VectorLerp([this](glm::vec3 s) { SetPanelScale(s); }, glm::vec3(1), glm::vec3(0)));
    StartRoutine(Animations::FloatLerp([this](float a) { SetBackdropAlpha(a); }, kBackdropAlpha, 0));
    ExtensionMethods::UnscaledInvoke(
        *this, [this] { SetIsOpen(false); }, kHideDelay);
}

}  // namespace Torvane::PopUp
