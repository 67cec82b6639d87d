#pragma once
// The world map's settings window, opened by a tap on the signboard or the gear: a main screen (the
// games service, notifications, privacy, the tutorial and the intro again, rating, a progress reset,
// the camera choice, the statistics and credits tabs), the options screen and the game screen.
#include <cstdint>
#include <memory>
#include <string>

#include "core/interactable.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

class SettingsTab : public engine::Component, public IInteractable {
public:
    enum class SettingsScreen : int32_t { Main = 0, Options = 1, Game = 2 };

    /// A toggle of the main screen: its icon, its caption and its check mark.
    class CheckButton {
    public:
        engine::Ref<engine::widgets::Image> m_icon;
        engine::Ref<engine::widgets::Label> m_text;
        engine::Ref<engine::widgets::Image> m_check;
        bool m_isOn = false;

        bool IsOn() const { return m_isOn; }
        void SetIsOn(bool v) { m_isOn = v; }
        void ChangeCheck(bool isOn, std::shared_ptr<engine::render::Sprite> sprite);
        void ChangeText(const std::string& text);
        void ChangeImage(std::shared_ptr<engine::render::Sprite> sprite);

        static void Describe(engine::Type<CheckButton>& t);
    };

    /// The whole window.
    engine::Ref<engine::Object> tab;
    SettingsScreen screen = SettingsScreen::Main;
    engine::Ref<engine::Object> mainScreen, optionsScreen, gameScreen;
    /// The settings themselves, hidden while the statistics or the credits show.
    engine::Ref<engine::Object> fakeSettings;
    engine::Ref<engine::Object> statsTab, creditsTab;
    CheckButton gameCenter, notifications, privacyConsent;
    std::shared_ptr<engine::render::Sprite> checkON, checkOFF;
    /// The games service's icons, one per platform service; the second is the one shown.
    std::shared_ptr<engine::render::Sprite> serviceIcon0, serviceIcon1;
    /// While the coin store or the daily gift shows, the window does not open.
    engine::Ref<engine::Object> lojaTela, dailyTela;
    /// The map's buttons: a scale-in tween to come back, a fade-out to go.
    engine::Ref<engine::Object> hudBtns;

    /// The map's tap: opens the window, unless the store or the daily gift is up.
    void Interact() override;
    void ShowHUD(bool on);
    /// 1 the options screen, 2 the game screen.
    void ClickBtn(int32_t _goto);
    /// Back to the main screen, or, from there, closed.
    void BackBtn();
    void Close();
    /// Closed from any screen.
    void Hide();
    void Stats();
    void Credits();
    void GameCenter();
    void RateUs();
    void PushNotification();
    void PrivacyConsent();
    void RemoveConsent();
    void Tutorial();
    void ShowCutscene();
    void ResetProgress();
    void FullReboot();
    void SelecCam();

    static void Describe(engine::Type<SettingsTab>& t);

protected:
    void OnFirstRun() override;

private:
    void Show(const engine::Ref<engine::Object>& o, bool on);
    bool Shown(const engine::Ref<engine::Object>& o) const;
};
