/*
 * Enters the types of level play in the engine's type registry, each under a name given as a
 * string. Components, enums and records go in through the registry object; data assets, share
 * sheet types and state behaviours go through functions of their own modules. The strings and enum
 * numbers are written out by hand, so they don't follow a change in the C++ declarations. It is
 * one straight pass without conditions, grouped by area of play.
 */
#include "level/register.h"

#include "core/data_asset.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/codec.h"
#include "engine/scene/type.h"
#include "level/camera/camera_controller.h"
#include "level/camera/camera_gyro.h"
#include "level/camera/follow.h"
#include "level/camera/parallax_control.h"
#include "level/camera/the_camera.h"
#include "level/dressing/chapter_dressing.h"
#include "level/dressing/level_setup.h"
#include "level/dressing/mood_sky.h"
#include "level/dressing/music_update.h"
#include "level/hub/ingame_manager.h"
#include "level/hud/balloon_script.h"
#include "level/hud/combo_counter.h"
#include "level/hud/death_panel.h"
#include "level/hud/hud_showcase.h"
#include "level/hud/king_control.h"
#include "level/hud/level_call.h"
#include "level/hud/minimap.h"
#include "level/hud/power_ups.h"
#include "level/hud/victory_control.h"
#include "level/hud/victory_showcase.h"
#include "level/knight/knight_lines.h"
#include "level/knight/knight_model.h"
#include "level/knight/player_input.h"
#include "level/knight/player_script.h"
#include "level/knight/steps.h"
#include "level/run/checkpoints.h"
#include "level/run/script_button.h"
#include "level/share/screen_capture.h"
#include "level/share/share_image.h"
#include "level/traps/audio_script.h"
#include "level/traps/axis_lock.h"
#include "level/traps/bomb_script.h"
#include "level/traps/bullet_script.h"
#include "level/traps/catapult_script.h"
#include "level/traps/particle_destroyer.h"
#include "level/traps/player_parent_controller.h"
#include "level/traps/random_sprite.h"
#include "level/traps/reset_animation_sequence_behaviour.h"
#include "level/traps/rotate.h"
#include "level/traps/rotate_esteira_offset.h"
#include "level/traps/rotation_fitter.h"
#include "level/traps/sword_rotation.h"
#include "level/traps/tile_along.h"
#include "level/traps/torre_script.h"
#include "level/traps/trap_phase.h"
#include "level/traps/trap_sound.h"
#include "level/traps/trap_sounds.h"
#include "level/tutorial/interactions.h"
#include "platform/share_sheet.h"

namespace level {

// Each type is a template argument here, which is why this file includes the header of every area.
// A new component takes two edits: its include above and its line in the matching group.
void RegisterLevelTypes() {
    // Taken by reference, so that the entries land in the registry Get hands out and not in a
    // local copy.
    auto& r = engine::TypeRegistry::Get();

    // The knight, his input, the hub and the run's flow.
    r.Component<PlayerScript>("PlayerScript");
    // The class sits in a namespace but is entered under its bare name. The string is independent
    // of the C++ name, so renaming or moving the class leaves the registered name as it is.
    r.Component<Torvane::Inputs::PlayerInput>("PlayerInput");
    r.Component<IngameManager>("IngameManager");
    r.Component<ScriptButton>("ScriptButton");
    r.Component<CheckpointManager>("CheckpointManager");
    r.Component<CheckpointTracker>("CheckpointTracker");
    r.Component<ClockScript>("ClockScript");
    r.Component<Steps>("Steps");
    // A type nested in a class is entered with a dot in place of the C++ double colon. Here None
    // is 2 and 0 is BlackKnight, while SentenceType has None at 0, so a zero doesn't mean "none"
    // in every enum.
    r.Enum<LimbManager::type>("LimbManager.type", {{"BlackKnight", 0}, {"IronJester", 1}, {"None", 2}});
    r.Component<LimbManager>("LimbManager");
    r.Component<LostPart>("LostPart");
    r.Component<KnightPicker>("KnightPicker");
    r.Component<FlipNormals>("FlipNormals");

    // Combos, victory and scoring, the king, the knight's voice and balloon.
    r.Enum<KingMood>("KingMood", {{"Die", 0}, {"Stop", 1}, {"Combo", 2}, {"Victory", 3}});
    r.Enum<SentenceType>("SentenceType",
                         {{"None", 0}, {"Combo", 1}, {"Death", 2}, {"Generic", 3}, {"Run", 4}, {"Win", 5}});
    // Like-named entries have different numbers from table to table: Die is 4 here but 0 in
    // KingMood, and Win is 3 here but 5 in SentenceType. Convert between these enums by meaning,
    // not by casting the number.
    r.Enum<KnightLines::SoundTrigger>("KnightLines.SoundTrigger",
                                      {{"Stop", 0}, {"Jump", 1}, {"Combo", 2}, {"Win", 3}, {"Die", 4}, {"GO", 5}});
    r.Record<ChallengesPlaces>("ChallengesPlaces");
    r.Record<KingControl::King>("KingControl.King");
    r.Record<AudioClipList>("AudioClipList");
    r.Record<boolArray>("boolArray");
    r.Record<DataHolder>("DataHolder");
    r.Record<KnightAudios>("KnightAudios");
    // KnightAudios is entered twice: as a record just above, which gives its name, and here as a
    // data asset, a call that takes no name.
    core::RegisterDataAsset<KnightAudios>();
    r.Component<ComboCounter>("ComboCounter");
    r.Component<ComboBanner>("ComboBanner");
    r.Component<VictoryControl>("VictoryControl");
    r.Component<GameChallenges>("GameChallenges");
    r.Component<Fireworks>("Fireworks");
    r.Component<KingControl>("KingControl");
    r.Component<BalloonScript>("BalloonScript");
    r.Component<KnightLines>("KnightLines");
    r.Component<VictoryShowcase>("VictoryShowcase");

    // HUD: power-ups, death panel, minimap, jump meter, graveyard; the death snapshot and its sharing.
    r.Enum<PowerUp>("PowerUp", {{"Fast", 0}, {"Teleport", 1}, {"Slow", 2}, {"Shield", 3}, {"None", 4}});
    // In the PowerUp table above, the real power-ups run from 0 to 3 without a gap and None comes
    // last, at 4. A power-up inserted before None would shift its number.
    r.Component<PowerUpManager>("PowerUpManager");
    r.Component<PowerUpButtons>("PowerUpButtons");
    r.Component<PowerUpSlot>("PowerUpSlot");
    r.Component<DeathPanel>("DeathPanel");
    r.Component<DeathCounter>("DeathCounter");
    r.Component<LevelCall>("LevelCall");
    r.Component<HudShowcase>("HudShowcase");
    r.Component<MinimapControl>("MinimapControl");
    r.Component<JumpHeightMeter>("JumpHeightMeter");
    r.Component<Graveyard>("Graveyard");
    r.Component<TombScript>("TombScript");
    r.Component<ScreenCapture>("ScreenCapture");
    r.Component<ShareImage>("ShareImage");
    // The share sheet enters its own types, so their names are found in the platform code and not
    // in this list.
    platform::RegisterShareSheetTypes();

    // Cameras, dressing and music.
    r.Component<TheCamera>("TheCamera");
    r.Component<CameraController>("CameraController");
    r.Component<CameraGyro>("CameraGyro");
    r.Component<Follow>("Follow");
    r.Component<ParallaxControl>("ParallaxControl");
    r.Component<LevelSetup>("LevelSetup");
    r.Component<MusicUpdate>("MusicUpdate");
    r.Component<MoodSky>("MoodSky");
    r.Component<ChapterDressing>("ChapterDressing");
    r.Record<LevelDressing>("LevelDressing");

    // Interactions and the tutorial.
    r.Component<InteractionAction>("InteractionAction");
    r.Component<InteractionOnTrigger>("InteractionOnTrigger");
    r.Component<TimerToInteract>("TimerToInteract");
    r.Component<TutorialHint>("TutorialHint");
    r.Component<Tutorial>("Tutorial");

    // Traps and level props
    r.Enum<TorreScript::Axis>("TorreScript.Axis", {{"XYZ", 0}, {"X", 1}, {"XZ", 2}, {"Y", 3}});
    // The numbers of TorreScript.Axis above are plain choices, not bit flags: X is 1 and XZ is 2,
    // yet XYZ is 0. Compare for equality; testing bits would not tell which axes are meant.
    r.Component<TorreScript>("TorreScript");
    r.Component<BulletScript>("BulletScript");
    r.Component<BombScript>("BombScript");
    r.Component<SwordRotation>("SwordRotation");
    r.Component<AxisLock>("AxisLock");
    r.Component<CatapultScript>("CatapultScript");
    r.Component<TrapSounds>("TrapSounds");
    r.Component<TrapSound>("TrapSound");
    r.Component<AudioScript>("AudioScript");
    r.Component<PlayerParentController>("PlayerParentController");
    r.Component<MakeParent>("MakeParent");
    r.Component<Rotate>("Rotate");
    r.Component<RotateEsteiraOffset>("RotateEsteiraOffset");
    r.Component<RandomSprite>("RandomSprite");
    r.Component<ParticleDestroyer>("ParticleDestroyer");
    r.Component<RotationFitter>("RotationFitter");
    r.Component<TrapPhase>("TrapPhase");
    r.Component<TileAlong>("TileAlong");
    // A state behaviour is not a component, so it goes through the animation side's own function
    // instead of r.
    engine::RegisterStateBehaviour<ResetAnimationSequenceBehaviour>("ResetAnimationSequenceBehaviour");
}

}  // namespace level
