#pragma once
// The player's options, as properties over the save store. Reads with a default store that default the
// first time; writes change the store's table only.
#include <cstdint>

/// The graphics-quality option.
enum class Quality : int32_t { Low = 0, Normal = 1, High = 2 };

class Settings {
public:
    static bool MusicOff();
    static void SetMusicOff(bool v);
    static bool SFXOff();
    static void SetSFXOff(bool v);
    /// Speech balloons and the king's advice off.
    static bool DialogsOff();
    static void SetDialogsOff(bool v);
    /// Only a stored 1 counts.
    static bool InvertedControls();
    static void SetInvertedControls(bool v);
    /// On by default: the first read stores 1.
    static bool GyroscopeOn();
    static void SetGyroscopeOn(bool v);
    /// The stored option, or the tutorial's own invincibility.
    static bool Invincible();
    static void SetInvincible(bool v);
    /// Invincibility for as long as this process plays the tutorial: it is never stored, so a game
    /// killed inside the tutorial starts again with the player's own choice.
    static void SetTutorialInvincible(bool v) { tutorialInvincible_ = v; }
    /// The index of the camera preset, kept within the presets of CameraDatabase.
    static int32_t CameraOption();
    static void SetCameraOption(int32_t v);
    /// Normal by default; a stored value out of range reads as it is, a written one is clamped.
    static Quality QualityOption();
    static void SetQualityOption(Quality v);

private:
    static inline bool tutorialInvincible_ = false;
};
