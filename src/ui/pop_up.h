#pragma once
// The game's dialogs: the generic entry points and button factories, and the dialogs that the
// catalogue words itself. One catalogue lives for the whole run; its dialog window comes from the
// scene, or, when the loaded scenes have none, from the window template spawned under the catalogue,
// so that it survives scene changes with it.
#include <functional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/loader.h"
#include "ui/pop_up_controller.h"

class PopUp : public Torvane::Patterns::Singleton<PopUp> {
public:
    using Action = std::function<void()>;
    using Details = Torvane::PopUp::PopUpDetails;
    using ButtonDetails = Torvane::PopUp::EventButtonDetails;

    static constexpr const char* kModelsPath = "records/pop_up_models.yaml";

    /// The dialog pictures; read from kModelsPath when the scene sets none.
    std::optional<Torvane::PopUp::PopUpModels> models;
    /// The window spawned when the loaded scenes hold none.
    engine::Template windowTemplate{"ui/dialog_window"};
    engine::Ref<Torvane::PopUp::PopUpController> controller;

    static void Describe(engine::Type<PopUp>& t);

    // ---- Generic entry points ----
    static Details Display(const std::string& title, const std::string& message, std::vector<ButtonDetails> buttons);
    static void Display(const Details& details);
    /// The first button is the main one, the second the close button, the third the third; an empty
    /// list gives an OK main button and no close button.
    static Details Create(const std::string& title, const std::string& message, std::vector<ButtonDetails> buttons);
    static void Close();
    /// The remembered window is open: from a show until 0.4 s after the close.
    static bool IsOpen();

    // ---- Button factories ----
    static ButtonDetails OkButton(Action action = {});
    static ButtonDetails EmptyButton();
    static ButtonDetails PurpleButton(const std::string& text, Action action);
    static ButtonDetails BlueButton(const std::string& text, Action action);
    static ButtonDetails CyanButton(const std::string& text, Action action);
    static ButtonDetails PositiveBtn(Action action);
    /// For the close button: it keeps its own art and runs the action after closing.
    static ButtonDetails NegativeBtn(Action action);
    static ButtonDetails VideoButton(const std::string& text, Action action);

    // ---- Named dialogs ----
    void BonusChallenge();
    void BonusProgress();
    void BonusReminder();
    /// `option` 1 asks plainly, 2 after many deaths.
    void SkipLevel(int option, Action skipMethod, Action negativeMethod = {});
    void PushNotification(Action positive = {});
    void RateUs(Action negative = {}, Action positive = {});

    const Torvane::PopUp::PopUpModels& Models();

protected:
    void OnCreate() override;
    void OnFirstRun() override;

private:
    void PushNotificationPlain() { PushNotification(); }
    void RateUsPlain() { RateUs(); }
    static ButtonDetails ColorButton(const std::string& text, Action action, engine::Color color);
    void Bonus(const std::string& message);
    void Show(const Details& d);
};
