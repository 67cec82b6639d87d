#pragma once
// The one hub of a level scene. In-level components never search the scene for each other: they reach
// the knight, the managers and the HUD panels through IngameManager::Instance().
//
// The level scene contract: the knight (tag "Player") is created before the hub; exactly one object
// tagged "Respawn" (the spawn), one "WinGame" (the finish trigger) and one "FinalLevel" (where the
// fly-over starts); checkpoints "check", pickups "combo", belts "esteira", hazards "sword", ground
// "ground" on layer 10. The hub is created before every component that reads it when created, and it
// first runs before the intro camera does.
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class PlayerScript;
namespace Torvane::Inputs {
class PlayerInput;
}
class MusicUpdate;
class TrapSounds;
class ComboCounter;
class ScriptButton;
class LevelSetup;
class ClockScript;
class CheckpointManager;
class CheckpointTracker;
class VictoryControl;
class GameChallenges;
class Fireworks;
class PowerUpManager;
class Tutorial;
class KingControl;
class MinimapControl;
class DeathPanel;
class Graveyard;
class ScreenCapture;
class LojaSlim;

class IngameManager : public engine::Component {
public:
    /// The hub of the running level; a destroyed hub reads as none.
    static IngameManager* Instance() { return s_instance.Get(); }

    engine::Ref<PlayerScript> Player;
    engine::Ref<Torvane::Inputs::PlayerInput> PlayerInput;
    engine::Ref<MusicUpdate> MusicManager;
    engine::Ref<TrapSounds> TrapSoundsManager;
    engine::Ref<ComboCounter> ComboManager;
    engine::Ref<ScriptButton> ButtonManager;
    engine::Ref<LevelSetup> LevelSettings;
    engine::Ref<ClockScript> Clock;
    engine::Ref<CheckpointManager> CheckPoints;
    engine::Ref<CheckpointTracker> CheckTracker;
    engine::Ref<VictoryControl> VictoryManager;
    engine::Ref<GameChallenges> ChallangesManager;
    engine::Ref<Fireworks> FireworksManager;
    engine::Ref<::PowerUpManager> PowerUpManager;
    engine::Ref<Tutorial> TutorialManager;
    engine::Ref<KingControl> KingManager;
    engine::Ref<MinimapControl> MinimapManager;
    engine::Ref<engine::Object> StartPos;
    engine::Ref<::DeathPanel> DeathPanel;
    engine::Ref<Graveyard> GraveyardManager;
    /// The in-level mini store, opened by the power-up board on an empty power-up.
    engine::Ref<::LojaSlim> LojaSlim;
    engine::Ref<::ScreenCapture> ScreenCapture;
    bool isTutorial = false;
    int32_t LevelLength = 0;

    static void Describe(engine::Type<IngameManager>& t);

    /// Half the x-y distance between two points, up to the next whole number: the level's metres.
    static int32_t HalfDistanceCeil(glm::vec3 a, glm::vec3 b);

protected:
    void OnCreate() override;
    void OnFirstRun() override;

private:
    static inline engine::Ref<IngameManager> s_instance;
};
