#pragma once
// The options panel, on the world map's settings window and in a level's pause panel: music, effects,
// the knight's balloons, inverted controls, the gyroscope, the invincible mode and the quality.
#include <memory>
#include <string>

#include "core/settings.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "menus/settings/boolean_event.h"
#include "ui/button_aids.h"

class littleKnightScript;

class GameOptions : public engine::Component {
public:
    /// The mascot, when the panel has one.
    engine::Ref<littleKnightScript> littleKnight;
    engine::Ref<engine::widgets::Image> musicIcon, sfxIcon, balloonIcon, switchControl, gyroscopeIcon,
        InvincibleModeIcon;
    /// The music, effects and balloon switches' on and off pictures.
    std::shared_ptr<engine::render::Sprite> check, uncheck;
    engine::Ref<engine::widgets::Label> qualityName;
    /// The music plank's two sounds, when it has them: the next press plays the one of the state it
    /// leads to, whatever the saved setting was at the start.
    engine::Ref<TwiceScript> musicToggle;
    /// Raised with the invincible mode's state at the first run and at every change.
    BooleanEvent OnInvincibleMode;
    /// The quality cycle goes down while set.
    bool qualityFactor = false;

    void MusicIcon();
    void SoundIcon();
    void ControlBallons();
    void ChangeControls();
    void Gyroscope();
    void Invincible();
    void Quality();

    /// Every camera with post-processing has it exactly on High quality.
    static void SetPostProcessing();
    /// "Quality: Normal".
    static std::string QualityText(::Quality q);

    static void Describe(engine::Type<GameOptions>& t);

protected:
    void OnEnable() override;
    void OnFirstRun() override;

private:
    void RefreshMascot();
    void SetSwitch(const engine::Ref<engine::widgets::Image>& icon, bool off);
    void SyncMusicToggle();
};
