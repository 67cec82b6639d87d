#include "ui/pop_up.h"

#include <fmt/format.h>

#include "core/player_prefs.h"
#include "engine/core/log.h"
#include "platform/preferences.h"
#include "platform/url_opener.h"
#include "services/push_consent.h"

using Torvane::PopUp::PopUpController;
using Torvane::PopUp::PopUpModels;

void PopUp::Describe(engine::Type<PopUp>& t) {
    t.Field("models", &PopUp::models);
    t.Field("windowTemplate", &PopUp::windowTemplate);
    // Named so that buttons and CallPopUp can open them from content.
    t.Operation("BonusChallenge", &PopUp::BonusChallenge);
    t.Operation("BonusProgress", &PopUp::BonusProgress);
    t.Operation("BonusReminder", &PopUp::BonusReminder);
    t.Operation("PushNotification", &PopUp::PushNotificationPlain);
    t.Operation("RateUs", &PopUp::RateUsPlain);
}

void PopUp::OnCreate() {
    Singleton::OnCreate();
    if (RemovingSelf()) return;
    Models();
    if (!engine::World::Current().FindOfType<PopUpController>() && windowTemplate)
        engine::SceneLoader::Spawn(windowTemplate, &object());
    // Named dialogs may be asked for in the frame that made the catalogue, before its first run.
    controller = engine::World::Current().FindOfType<PopUpController>();
}

const PopUpModels& PopUp::Models() {
    if (!models) {
        models.emplace();
        try {
            engine::SceneLoader::LoadRecord(kModelsPath, *models);
        } catch (const std::exception& e) {
            engine::Error("{}", e.what());
        }
    }
    return *models;
}

void PopUp::OnFirstRun() {
    if (RemovingSelf()) return;
    controller = PopUpController::Instance();
    // A catalogue made by the first dialog's own call finds that dialog already on show.
    if (controller && !controller->IsOpen()) controller->SetIsOpen(false);
}

// ---- Generic entry points ----

PopUp::Details PopUp::Display(const std::string& title, const std::string& message,
                              std::vector<ButtonDetails> buttons) {
    Details d = Create(title, message, std::move(buttons));
    Display(d);
    return d;
}

void PopUp::Display(const Details& details) {
    // The catalogue makes the window when no scene has one.
    if (!engine::World::Current().FindOfType<PopUpController>()) Instance();
    if (PopUpController* c = PopUpController::Instance()) c->Display(details);
}

PopUp::Details PopUp::Create(const std::string& title, const std::string& message, std::vector<ButtonDetails> buttons) {
    Details d;
    d.title = title;
    d.message = message;
    if (buttons.empty()) {
        d.button1Details = OkButton();
        d.button0Details = EmptyButton();
        return d;
    }
    d.button1Details = buttons[0];
    if (buttons.size() > 1) d.button0Details = buttons[1];
    if (buttons.size() > 2) d.button2Details = buttons[2];
    return d;
}

void PopUp::Close() {
    if (PopUpController* c = PopUpController::Instance()) c->ClosePanel();
}

bool PopUp::IsOpen() {
    if (!HasInstance()) return false;
    auto& c = Instance().controller;
    return c && c->IsOpen();
}

// ---- Button factories ----

PopUp::ButtonDetails PopUp::OkButton(Action action) { return PurpleButton("OK", std::move(action)); }

PopUp::ButtonDetails PopUp::EmptyButton() {
    ButtonDetails b;
    b.text = "";
    return b;
}

PopUp::ButtonDetails PopUp::ColorButton(const std::string& text, Action action, engine::Color color) {
    ButtonDetails b;
    b.text = fmt::format("<voffset=0.5em>{0}</voffset>", text);
    b.background = Instance().Models().button;
    b.color = color;
    b.action = std::move(action);
    return b;
}

// The dialog buttons wear the banners' heraldic colours: purpure, royal blue and azure.
PopUp::ButtonDetails PopUp::PurpleButton(const std::string& text, Action action) {
    return ColorButton(text, std::move(action), {0.45f, 0.25f, 0.62f, 1});
}
PopUp::ButtonDetails PopUp::BlueButton(const std::string& text, Action action) {
    return ColorButton(text, std::move(action), {0.2144001f, 0.2284135f, 0.6226415f, 1});
}
PopUp::ButtonDetails PopUp::CyanButton(const std::string& text, Action action) {
    return ColorButton(text, std::move(action), {0.2f, 0.45f, 0.82f, 1});
}

PopUp::ButtonDetails PopUp::PositiveBtn(Action action) {
    ButtonDetails b;
    b.background = Instance().Models().checkButton;
    b.action = std::move(action);
    return b;
}

PopUp::ButtonDetails PopUp::NegativeBtn(Action action) {
    ButtonDetails b;
    b.action = std::move(action);
    return b;
}

PopUp::ButtonDetails PopUp::VideoButton(const std::string& text, Action action) {
    ButtonDetails b;
    b.text = fmt::format("<align=\"center\"><pos=25%>{0}</pos></align>", text);
    b.background = Instance().Models().videoBtn;
    b.action = std::move(action);
    return b;
}

// ---- Named dialogs ----

void PopUp::Show(const Details& d) {
    if (controller) controller->Display(d);
}

void PopUp::Bonus(const std::string& message) {
    if (!controller) return;
    if (controller->iconImage) controller->iconImage->object().SetActive(false);
    if (controller->bonusIcon) controller->bonusIcon->SetActive(true);
    Details d;
    d.title = "Bonus Levels";
    d.message = message;
    engine::Ref<PopUpController> c = controller;
    d.button0Details = NegativeBtn([c] {
        if (!c) return;
        if (c->iconImage) c->iconImage->object().SetActive(true);
        if (c->bonusIcon) c->bonusIcon->SetActive(false);
    });
    Show(d);
}

void PopUp::BonusChallenge() { Bonus("Have you tried the Bonus Levels?\n\nAwesome challenges await you!"); }

void PopUp::BonusProgress() {
    Bonus("Congratulations on your progress in the game! But don't forget to check out the Bonus Levels!");
}

void PopUp::BonusReminder() {
    Bonus(
        "Don't forget to go back and play the Bonus Levels!\n\nTo unlock a Bonus Level, get 3 stars in the "
        "previous 3 levels.");
}

void PopUp::SkipLevel(int option, Action skipMethod, Action negativeMethod) {
    Details d;
    if (option == 2) {
        d.title = "Skip Level?";
        d.message = "Is this level too hard? Skip this level and try another one!";
    } else if (option == 1) {
        d.title = "Skip Level";
        d.message = "Would you like to skip this level?";
    } else {
        engine::Error("{}: Skip Level popup not setted properlly", Path());
    }
    d.leftTopImg = Models().knight;
    ButtonDetails skip;
    skip.text = "Skip";
    skip.background = Models().skipLevel;
    skip.action = std::move(skipMethod);
    d.button1Details = skip;
    if (negativeMethod) d.button0Details = NegativeBtn(std::move(negativeMethod));
    Show(d);
}

void PopUp::PushNotification(Action positive) {
    Details d;
    d.title = "<indent=10%>The Game Would Like to Send you Notifications";
    d.message =
        "Allow the game to send notifications that may include alerts, sounds and icon badges. These can be "
        "configured in Settings.";
    d.leftTopImg = Models().knight;
    ButtonDetails allow;
    allow.background = Models().notification;
    allow.action = [positive] {
        // Consent, the subscription, no more asking, and "push" = 1.
        PushTracker::Accept();
        if (positive) positive();
    };
    d.button1Details = allow;
    Show(d);
}

void PopUp::RateUs(Action negative, Action positive) {
    Details d;
    d.title = "Rate Us!";
    d.message =
        "Do you like Brackenholt? Help us make this game great! Give us <#ffff00>5 stars</color> for FREE updates!";
    d.leftTopImg = Models().knight;
    ButtonDetails rate;
    rate.background = Models().rateUs;
    rate.action = [positive] {
        if (positive) positive();
        platform::Preferences::SetInt("rateUs", 1);
        platform::UrlOpener::OpenSetting("store_page_url");
    };
    d.button1Details = rate;
    if (negative) d.button0Details = NegativeBtn(std::move(negative));
    Show(d);
}
