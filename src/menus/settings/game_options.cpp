/*
 * Runs the options panel: a press changes one value in Settings, reads it back, brings the widgets
 * and the system concerned into line, and saves. The setting has to change first, because the
 * mascot, the camera pass and the pictures are all worked out from Settings rather than from the
 * press. OnEnable repaints the whole panel from the same values, so changes made while it was
 * hidden show up. OnFirstRun passes the saved state on to the invincible mode's listeners and the
 * cameras.
 */
#include "menus/settings/game_options.h"

#include <fmt/format.h>

#include "core/gameplay_data.h"
#include "core/player_prefs.h"
#include "core/sound_manager.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/codec.h"
#include "level/camera/camera_gyro.h"
#include "level/dressing/level_setup.h"
#include "level/hub/ingame_manager.h"
#include "level/run/script_button.h"
#include "menus/settings/little_knight_script.h"
#include "ui/pop_up_script.h"

namespace {

using Picture = std::shared_ptr<engine::render::Sprite>;

// One picture of a pair of the gameplay rules; none when the rules cannot be read.
Picture PairPicture(std::array<Picture, 2> GameplayData::*pair, size_t index) {
    // The index must be 0 or 1 and isn't checked here. Without rules the result is null, and
    // SetPicture still hands that to the icon.
    GameplayData* data = GameplayDataInfo::Instance();
    return data ? (data->*pair)[index] : nullptr;
}

void SetPicture(const engine::Ref<engine::widgets::Image>& icon, Picture p) {
    if (icon) icon->SetSprite(std::move(p));
}

// Every change is written at once, as the sound hub writes the sound switches: a player who flips an
// option and then closes the game expects to find it so.
void Keep() { Ledgerwick::PlayerPrefs::Save(); }

}  // namespace

void GameOptions::Describe(engine::Type<GameOptions>& t) {
    t.Field("littleKnight", &GameOptions::littleKnight);
    t.Field("musicIcon", &GameOptions::musicIcon);
    t.Field("sfxIcon", &GameOptions::sfxIcon);
    t.Field("balloonIcon", &GameOptions::balloonIcon);
    t.Field("switchControl", &GameOptions::switchControl);
    t.Field("gyroscopeIcon", &GameOptions::gyroscopeIcon);
    t.Field("InvincibleModeIcon", &GameOptions::InvincibleModeIcon);
    t.Field("check", &GameOptions::check);
    t.Field("uncheck", &GameOptions::uncheck);
    t.Field("qualityName", &GameOptions::qualityName);
    t.Field("musicToggle", &GameOptions::musicToggle);
    t.Field("OnInvincibleMode", &GameOptions::OnInvincibleMode);
    t.Operation("MusicIcon", &GameOptions::MusicIcon);
    t.Operation("SoundIcon", &GameOptions::SoundIcon);
    t.Operation("ControlBallons", &GameOptions::ControlBallons);
    t.Operation("ChangeControls", &GameOptions::ChangeControls);
    t.Operation("Gyroscope", &GameOptions::Gyroscope);
    t.Operation("Invincible", &GameOptions::Invincible);
    t.Operation("Quality", &GameOptions::Quality);
}

std::string GameOptions::QualityText(::Quality q) {
    switch (q) {
        case ::Quality::Low:
            return "Quality: Low";
        case ::Quality::Normal:
            return "Quality: Normal";
        case ::Quality::High:
            return "Quality: High";
    }
    // A value outside the three cases is shown as its number, such as "Quality: 7".
    return fmt::format("Quality: {}", static_cast<int32_t>(q));
}

void GameOptions::SetSwitch(const engine::Ref<engine::widgets::Image>& icon, bool off) {
    // The switches store what is off, so true picks the unchecked picture.
    SetPicture(icon, off ? uncheck : check);
}

void GameOptions::RefreshMascot() {
    if (littleKnight) littleKnight->SetLittleKnight();
}

// The toggle's first sound is the one of switching off: it is due while the music plays.
void GameOptions::SyncMusicToggle() {
    // A value of 1 stands for playing music and -1 for silence; setting it outright, not flipping
    // it, removes any drift.
    if (musicToggle) musicToggle->numero = Settings::MusicOff() ? -1 : 1;
}

void GameOptions::OnEnable() {
    SetSwitch(musicIcon, Settings::MusicOff());
    SyncMusicToggle();
    SetSwitch(sfxIcon, Settings::SFXOff());
    SetSwitch(balloonIcon, Settings::DialogsOff());
    SetPicture(switchControl, PairPicture(&GameplayData::ControllerSprites, Settings::InvertedControls() ? 1 : 0));
    SetPicture(gyroscopeIcon, PairPicture(&GameplayData::GyroscopeSprites, Settings::GyroscopeOn() ? 1 : 0));
    // This pair is ordered the other way from the gyroscope's: on takes picture 0 and off picture
    // 1, as in Invincible.
    SetPicture(InvincibleModeIcon, PairPicture(&GameplayData::InvincibleModeSprites, Settings::Invincible() ? 0 : 1));
    if (qualityName) qualityName->SetText(QualityText(Settings::QualityOption()));
    RefreshMascot();
}

void GameOptions::OnFirstRun() {
    // Listeners bound in content start from the saved state here; otherwise they would wait for
    // the first press.
    OnInvincibleMode.Invoke(Settings::Invincible());
    SetPostProcessing();
}

void GameOptions::MusicIcon() {
    Settings::SetMusicOff(!Settings::MusicOff());
    SetSwitch(musicIcon, Settings::MusicOff());
    if (SoundManager* hub = SoundManager::instance.Get()) hub->SetIsMusicMute(Settings::MusicOff());
    // After a press that slid off the plank (a sound and no switch) the sounds follow the state again.
    SyncMusicToggle();
    RefreshMascot();
    Keep();
}

void GameOptions::SoundIcon() {
    Settings::SetSFXOff(!Settings::SFXOff());
    SetSwitch(sfxIcon, Settings::SFXOff());
    if (SoundManager* hub = SoundManager::instance.Get()) hub->SetIsSfxMute(Settings::SFXOff());
    RefreshMascot();
    Keep();
}

void GameOptions::ControlBallons() {
    Settings::SetDialogsOff(!Settings::DialogsOff());
    SetSwitch(balloonIcon, Settings::DialogsOff());
    RefreshMascot();
    Keep();
}

void GameOptions::ChangeControls() {
    Settings::SetInvertedControls(!Settings::InvertedControls());
    const bool inverted = Settings::InvertedControls();
    SetPicture(switchControl, PairPicture(&GameplayData::ControllerSprites, inverted ? 1 : 0));
    PopUpScript::ShowPopBanner(fmt::format("CONTROLS are {0}", inverted ? "INVERTED" : "NORMAL"));
    // With a level's hub present its buttons are set again at once; without one only the setting,
    // picture and banner change.
    if (IngameManager* hub = IngameManager::Instance(); hub && hub->ButtonManager)
        hub->ButtonManager->SetControlButtons();
    Keep();
}

void GameOptions::Gyroscope() {
    Settings::SetGyroscopeOn(!Settings::GyroscopeOn());
    const bool on = Settings::GyroscopeOn();
    SetPicture(gyroscopeIcon, PairPicture(&GameplayData::GyroscopeSprites, on ? 1 : 0));
    CameraGyro::SetIsEnabled(on);
    PopUpScript::ShowPopBanner(fmt::format("GYROSCOPE is {0}", on ? "ON" : "OFF"));
    Keep();
}

void GameOptions::Invincible() {
    Settings::SetInvincible(!Settings::Invincible());
    const bool on = Settings::Invincible();
    SetPicture(InvincibleModeIcon, PairPicture(&GameplayData::InvincibleModeSprites, on ? 0 : 1));
    PopUpScript::ShowPopBanner(fmt::format("INVINCIBLE MODE is {0}", on ? "ON" : "OFF"));
    // Raised after the setting has changed, so a listener that reads Settings sees the same state
    // as the value it is given.
    OnInvincibleMode.Invoke(on);
    Keep();
}

void GameOptions::Quality() {
    const ::Quality q = Settings::QualityOption();
    // The ends turn the cycle round, and in between the direction is kept: from Low the presses
    // give Normal, High, Normal, Low. A panel first used at Normal goes up, since qualityFactor
    // starts false.
    if (q == ::Quality::Low) qualityFactor = false;
    if (q == ::Quality::High) qualityFactor = true;
    // Adding or taking one relies on the enum's values rising by one from Low to High.
    const ::Quality next = static_cast<::Quality>(static_cast<int32_t>(q) + (qualityFactor ? -1 : 1));
    Settings::SetQualityOption(next);
    const ::Quality now = Settings::QualityOption();
    if (qualityName) qualityName->SetText(QualityText(now));
    // In a level its own settings object applies the quality; elsewhere the render system is told
    // directly.
    if (IngameManager* hub = IngameManager::Instance(); hub && hub->LevelSettings)
        hub->LevelSettings->SetQualityssets();
    else
        engine::render::RenderSystem::SetQuality(static_cast<int>(now));
    SetPostProcessing();
    Keep();
}

void GameOptions::SetPostProcessing() {
    // Works on the cameras that exist at the call and reads the stored option, so it must follow
    // SetQualityOption.
    const bool high = Settings::QualityOption() == ::Quality::High;
    for (engine::render::Camera* cam : engine::render::Camera::All()) cam->postProcessing = high;
}
