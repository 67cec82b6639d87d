/*
 * Turns each option into a read or write of one integer in PlayerPrefs, with switches kept as 0 or
 * 1. Nothing is cached here except the tutorial's invincibility, so a read sees the latest write
 * at once. No setter calls Save.
 */
#include "core/settings.h"

#include <algorithm>

#include "core/camera_database.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"

using Ledgerwick::PlayerPrefs;

namespace {

bool Above0(const std::string& key) { return PlayerPrefs::GetInt(key, 0) > 0; }
void Store(const std::string& key, bool v) { PlayerPrefs::SetInt(key, v ? 1 : 0); }

// The inner max keeps the upper bound at 0 when there are no presets, since std::clamp needs its
// bounds in order. With 3 presets, 7 becomes 2 and -1 becomes 0.
int32_t ClampCamera(int32_t v) {
    const int32_t count = CameraDatabase::GetAssetCount();
    return std::clamp(v, 0, std::max(0, count - 1));
}

}  // namespace

bool Settings::MusicOff() { return Above0(PrefKeys::SETNGS_MUSIC); }
void Settings::SetMusicOff(bool v) { Store(PrefKeys::SETNGS_MUSIC, v); }
bool Settings::SFXOff() { return Above0(PrefKeys::SETNGS_SFX); }
void Settings::SetSFXOff(bool v) { Store(PrefKeys::SETNGS_SFX, v); }
bool Settings::DialogsOff() { return Above0(PrefKeys::SETNGS_DIALOGS); }
void Settings::SetDialogsOff(bool v) { Store(PrefKeys::SETNGS_DIALOGS, v); }
bool Settings::InvertedControls() { return PlayerPrefs::GetInt(PrefKeys::SETNGS_INVRTCONTROLS, 0) == 1; }
void Settings::SetInvertedControls(bool v) { Store(PrefKeys::SETNGS_INVRTCONTROLS, v); }

bool Settings::GyroscopeOn() {
    // HasKey tells a missing key from a stored 0, so a player who switched this off keeps it off.
    if (!PlayerPrefs::HasKey(PrefKeys::SETNGS_GYROSCOPE)) SetGyroscopeOn(true);
    return Above0(PrefKeys::SETNGS_GYROSCOPE);
}
void Settings::SetGyroscopeOn(bool v) { Store(PrefKeys::SETNGS_GYROSCOPE, v); }

bool Settings::Invincible() { return tutorialInvincible_ || Above0(PrefKeys::SETNGS_INVINCIBLE); }
void Settings::SetInvincible(bool v) { Store(PrefKeys::SETNGS_INVINCIBLE, v); }

// Clamped on reading as well, because a stored index may lie beyond the presets now loaded. The
// stored value itself stays as it was.
int32_t Settings::CameraOption() { return ClampCamera(PlayerPrefs::GetInt(PrefKeys::SETNGS_CAMERA, 0)); }
void Settings::SetCameraOption(int32_t v) { PlayerPrefs::SetInt(PrefKeys::SETNGS_CAMERA, ClampCamera(v)); }

Quality Settings::QualityOption() {
    return static_cast<Quality>(PlayerPrefs::GetInt(PrefKeys::SETNGS_QUALITY, static_cast<int32_t>(Quality::Normal)));
}
void Settings::SetQualityOption(Quality v) {
    PlayerPrefs::SetInt(PrefKeys::SETNGS_QUALITY, std::clamp(static_cast<int32_t>(v), 0, 2));
}
