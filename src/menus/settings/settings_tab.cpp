/*
 * Runs the settings window on two kinds of state: screen records which of the three screens is up,
 * while the statistics and credits tabs are judged by whether their objects are active. Interact
 * opens the window, raises the menu's stop-interaction flag and sends the map's buttons away;
 * Close undoes all three, and BackBtn and Hide reach it. Check marks are set from stored
 * preferences on the first run, and PushNotification updates its own afterwards. Scene changes are
 * queued through LoadScript.
 */
#include "menus/settings/settings_tab.h"

#include <array>
#include <utility>
#include <vector>

#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "engine/core/log.h"
#include "engine/scene/codec.h"
#include "menus/map/world_move.h"
#include "menus/startup/load_script.h"
#include "services/game_center_manager.h"
#include "services/game_center_register_control.h"
#include "services/push_consent.h"
#include "ui/fade.h"
#include "ui/menu_input.h"
#include "ui/pop_up.h"
#include "ui/size_animations.h"

using Ledgerwick::PlayerPrefs;

namespace {

// What a progress reset keeps: the player's options and consents, which are no progress. A new
// player would otherwise be asked for privacy consent again and find the music back on.
const std::array<const std::string*, 11> kKeptByReset = {&PrefKeys::SETNGS_CAMERA,
                                                         &PrefKeys::SETNGS_MUSIC,
                                                         &PrefKeys::SETNGS_SFX,
                                                         &PrefKeys::SETNGS_DIALOGS,
                                                         &PrefKeys::SETNGS_INVRTCONTROLS,
                                                         &PrefKeys::SETNGS_GYROSCOPE,
                                                         &PrefKeys::SETNGS_INVINCIBLE,
                                                         &PrefKeys::SETNGS_QUALITY,
                                                         &PrefKeys::SETNGS_GAMECENTER,
                                                         &PrefKeys::SETNGS_PUSH,
                                                         &PrefKeys::STS_GDPR};

}  // namespace

void SettingsTab::CheckButton::Describe(engine::Type<CheckButton>& t) {
    t.Field("icon", &CheckButton::m_icon);
    t.Field("text", &CheckButton::m_text);
    t.Field("check", &CheckButton::m_check);
    t.Field("isOn", &CheckButton::m_isOn);
}

void SettingsTab::CheckButton::ChangeCheck(bool isOn, std::shared_ptr<engine::render::Sprite> sprite) {
    m_isOn = isOn;
    if (m_check) m_check->SetSprite(std::move(sprite));
}

void SettingsTab::CheckButton::ChangeText(const std::string& text) {
    if (m_text) m_text->SetText(text);
}

void SettingsTab::CheckButton::ChangeImage(std::shared_ptr<engine::render::Sprite> sprite) {
    if (m_icon) m_icon->SetSprite(std::move(sprite));
}

void SettingsTab::Describe(engine::Type<SettingsTab>& t) {
    t.Field("tab", &SettingsTab::tab);
    t.Field("mainScreen", &SettingsTab::mainScreen);
    t.Field("optionsScreen", &SettingsTab::optionsScreen);
    t.Field("gameScreen", &SettingsTab::gameScreen);
    t.Field("fakeSettings", &SettingsTab::fakeSettings);
    t.Field("statsTab", &SettingsTab::statsTab);
    t.Field("creditsTab", &SettingsTab::creditsTab);
    t.Field("gameCenter", &SettingsTab::gameCenter);
    t.Field("notifications", &SettingsTab::notifications);
    t.Field("privacyConsent", &SettingsTab::privacyConsent);
    t.Field("checkON", &SettingsTab::checkON);
    t.Field("checkOFF", &SettingsTab::checkOFF);
    t.Field("serviceIcon0", &SettingsTab::serviceIcon0);
    t.Field("serviceIcon1", &SettingsTab::serviceIcon1);
    t.Field("lojaTela", &SettingsTab::lojaTela);
    t.Field("dailyTela", &SettingsTab::dailyTela);
    t.Field("hudBtns", &SettingsTab::hudBtns);
    t.Operation("Interact", &SettingsTab::Interact);
    t.Operation("ShowHUD", &SettingsTab::ShowHUD);
    t.Operation("ClickBtn", &SettingsTab::ClickBtn);
    t.Operation("BackBtn", &SettingsTab::BackBtn);
    t.Operation("Close", &SettingsTab::Close);
    t.Operation("Hide", &SettingsTab::Hide);
    t.Operation("Stats", &SettingsTab::Stats);
    t.Operation("Credits", &SettingsTab::Credits);
    t.Operation("GameCenter", &SettingsTab::GameCenter);
    t.Operation("RateUs", &SettingsTab::RateUs);
    t.Operation("PushNotification", &SettingsTab::PushNotification);
    t.Operation("PrivacyConsent", &SettingsTab::PrivacyConsent);
    t.Operation("RemoveConsent", &SettingsTab::RemoveConsent);
    t.Operation("Tutorial", &SettingsTab::Tutorial);
    t.Operation("ShowCutscene", &SettingsTab::ShowCutscene);
    t.Operation("ResetProgress", &SettingsTab::ResetProgress);
    t.Operation("FullReboot", &SettingsTab::FullReboot);
    t.Operation("SelecCam", &SettingsTab::SelecCam);
}

void SettingsTab::Show(const engine::Ref<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

// False for an unset reference, and also for an object that is on itself but sits under one that
// is off.
bool SettingsTab::Shown(const engine::Ref<engine::Object>& o) const { return o && o->ActiveInHierarchy(); }

// Sets the starting screens whatever the scene had active. The window object, tab, is left alone,
// so this neither opens nor closes it.
void SettingsTab::OnFirstRun() {
    Show(fakeSettings, true);
    Show(statsTab, false);
    Show(creditsTab, false);
    screen = SettingsScreen::Main;
    Show(mainScreen, true);
    Show(optionsScreen, false);
    Show(gameScreen, false);
    // The stored choice is not enough: with the preference at 1 but no authenticated session, the
    // mark is off.
    const bool signedIn =
        PlayerPrefs::GetInt(PrefKeys::SETNGS_GAMECENTER) != 0 && GameCenterManager::Instance().isAuthenticated;
    gameCenter.ChangeCheck(signedIn, signedIn ? checkON : checkOFF);
    const bool push = PlayerPrefs::GetInt(PrefKeys::SETNGS_PUSH) != 0;
    notifications.ChangeCheck(push, push ? checkON : checkOFF);
    const bool gdpr = PrefKeys::GDPR();
    privacyConsent.ChangeCheck(gdpr, gdpr ? checkON : checkOFF);
    gameCenter.ChangeText("Play Games");
    gameCenter.ChangeImage(serviceIcon1);
}

void SettingsTab::Interact() {
    // Tested before anything changes, so a refused tap leaves the input and the map's buttons as
    // they were.
    if (Shown(lojaTela) || Shown(dailyTela)) return;
    Show(tab, true);
    // Stays raised until Close lowers it; hiding tab by another path would leave the menu's
    // interaction stopped.
    MenuInput::SetStopAllInteraction(true);
    ShowHUD(false);
}

void SettingsTab::ShowHUD(bool on) {
    if (!hudBtns) return;
    if (on) {
        if (auto* grow = hudBtns->Get<SizeLerpAnimation>()) grow->Play();
    } else if (auto* fade = hudBtns->Get<IFadeOut>()) {
        fade->FadeOut();
    }
}

// Expects 1 or 2. The main screen is hidden before the number is looked at, and the number is cast
// to screen unchecked; BackBtn later relies on screen to know what to hide.
void SettingsTab::ClickBtn(int32_t _goto) {
    Show(mainScreen, false);
    if (_goto == 2) Show(gameScreen, true);
    if (_goto == 1) Show(optionsScreen, true);
    screen = static_cast<SettingsScreen>(_goto);
}

// Steps back one level. The main screen is shown in every case, so a window closed from here is
// ready to open on it. From Options, the first call hides optionsScreen and sets screen to Main;
// the next finds Main and closes.
void SettingsTab::BackBtn() {
    Show(mainScreen, true);
    switch (screen) {
        case SettingsScreen::Game:
            Show(gameScreen, false);
            break;
        case SettingsScreen::Options:
            Show(optionsScreen, false);
            break;
        case SettingsScreen::Main:
            Close();
            break;
    }
    screen = SettingsScreen::Main;
}

// The tabs are tested before tab is hidden, because Shown looks at the whole hierarchy: with the
// window already off, a tab inside it would read as not shown and stay open for the next visit.
void SettingsTab::Close() {
    // The window opens again on the settings, not on a tab left open.
    if (Shown(statsTab) || Shown(creditsTab)) {
        Show(statsTab, false);
        Show(creditsTab, false);
        Show(fakeSettings, true);
    }
    Show(tab, false);
    MenuInput::SetStopAllInteraction(false);
    ShowHUD(true);
}

// Two steps are enough, as no screen lies more than one below Main. From Game the first call
// returns to Main and the second closes; from Main the second merely repeats the close.
void SettingsTab::Hide() {
    BackBtn();
    BackBtn();
    ShowHUD(true);
}

// A toggle. The state is read once, before the first Show changes it, so the tab and fakeSettings
// are given opposite values.
void SettingsTab::Stats() {
    const bool show = !Shown(statsTab);
    Show(statsTab, show);
    Show(fakeSettings, !show);
}

void SettingsTab::Credits() {
    const bool show = !Shown(creditsTab);
    Show(creditsTab, show);
    Show(fakeSettings, !show);
    // Only opening the credits is registered, not the tap that closes them.
    if (show) GameCenterRegisterControl::RegisterSeeCredits();
}

void SettingsTab::GameCenter() {
    PopUp::Display("Play Games", "See your achievements or the leaderboards scores.",
                   {PopUp::BlueButton("Achievements", [] { GameCenterManager::Instance().ShowAchievements(); }),
                    PopUp::EmptyButton(),
                    PopUp::CyanButton("Leaderboards", [] { GameCenterManager::Instance().ShowLeaderboard(); })});
}

void SettingsTab::RateUs() { PopUp::Instance().RateUs(); }

// Off takes effect at once, on goes through the popup: until its callback runs, the mark stays as
// it was.
void SettingsTab::PushNotification() {
    if (PlayerPrefs::GetInt(PrefKeys::SETNGS_PUSH) > 0) {
        // The subscription ends, and the choice is saved at once.
        PushTracker::Withdraw();
        notifications.ChangeCheck(false, checkOFF);
        return;
    }
    // The callback runs later, when this component may be gone, so it holds a Ref it can test
    // instead of a bare this.
    engine::Ref<SettingsTab> self = this;
    PopUp::Instance().PushNotification([self] {
        if (self) self->notifications.ChangeCheck(true, self->checkON);
    });
}

void SettingsTab::PrivacyConsent() {
    engine::Ref<SettingsTab> self = this;
    PopUp::Display("Privacy Policy", "Are you sure you want to withdraw your privacy consent?",
                   {PopUp::PositiveBtn([self] {
                       if (self) self->RemoveConsent();
                   })});
}

void SettingsTab::RemoveConsent() {
    PrefKeys::SetGDPR(false);
    // Without privacy consent nothing is sent either: push ends with it. Written at once (in
    // Withdraw): closing the game must not bring the consent back.
    PushTracker::Withdraw();
    LoadScript::LoadScene(1, engine::LoadMode::Single);
}

void SettingsTab::Tutorial() { LoadScript::LoadTutorial(); }

void SettingsTab::ShowCutscene() { LoadScript::LoadScene("hq", engine::LoadMode::Single); }

// The first popup's button only opens the second, and FullReboot hangs on the Reset button there.
// Both callbacks carry self, since they run after this method has returned.
void SettingsTab::ResetProgress() {
    engine::Ref<SettingsTab> self = this;
    PopUp::Display(
        "Reset Progress", "Do you want to reset all stars, challenges, statistics, upgrades, coins and consumables?",
        {PopUp::PositiveBtn([self] {
            PopUp::Display("Reset Progress",
                           "Are you really sure you want to reset all progress in the game?\n(Be careful, this "
                           "action cannot be reverted)",
                           {PopUp::PurpleButton("Reset", [self] {
                               if (self) self->FullReboot();
                           })});
        })});
}

// Wipes all preferences, then writes back what is no progress. Whatever must survive has to be
// read before DeleteAll, so a new option needs an entry in kKeptByReset.
void SettingsTab::FullReboot() {
    const int32_t chubby = PlayerPrefs::GetInt(PrefKeys::CHAR_CHUBBYKNIGHT, 0);
    // Every kept key holds a whole number.
    std::vector<std::pair<std::string, int32_t>> kept;
    // Absent keys are skipped, not stored as 0, because GenerateSettings picks first values by
    // asking whether a key exists. With SETNGS_CAMERA at 1 and SETNGS_QUALITY never written, only
    // the camera is put back, and GenerateSettings still chooses High quality.
    for (const std::string* key : kKeptByReset)
        if (PlayerPrefs::HasKey(*key)) kept.emplace_back(*key, PlayerPrefs::GetInt(*key));
    PlayerPrefs::DeleteAll();
    for (auto& [key, value] : kept) PlayerPrefs::SetInt(key, value);
    // The chubby knight survives the reset too, but only when the value read before the wipe was
    // exactly 1.
    if (chubby == 1) {
        InventoryScript::UnlockChubbyKnight();  // stores him and raises the purchase once
        PlayerPrefs::SetInt(PrefKeys::CHAR_CHUBBYKNIGHT, chubby);
    }
    // Written at once, as the withdrawals are: a reset that a closed game forgot would be no reset.
    PlayerPrefs::Save();
    LoadScript::LoadScene(0, engine::LoadMode::Single);
}

// The window closes first, which lowers the stop-interaction flag before the hub is asked for its
// camera screen. Without a WorldMove, closing is all that happens.
void SettingsTab::SelecCam() {
    Hide();
    if (WorldMove* hub = WorldMove::Instance()) hub->CamScreen();
}
