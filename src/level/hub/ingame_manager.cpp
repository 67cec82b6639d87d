/*
 * Gathers the level's managers into one object that the HUD and the run code read through the
 * static instance. OnCreate claims that slot, then looks up the knight, the components on its own
 * object and those below it, and settles whether this is a tutorial. OnFirstRun relies on those
 * references: it fills in missing settings, reports the character in use, puts the knight on the
 * spawn and measures the level.
 */
#include "level/hub/ingame_manager.h"

#include <cmath>

#include "core/analytics.h"
#include "core/character_database.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/settings.h"
#include "core/world_database.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "level/dressing/level_setup.h"
#include "level/dressing/music_update.h"
#include "level/hud/combo_counter.h"
#include "level/hud/death_panel.h"
#include "level/hud/king_control.h"
#include "level/hud/minimap.h"
#include "level/hud/power_ups.h"
#include "level/hud/victory_control.h"
#include "level/knight/player_input.h"
#include "level/knight/player_script.h"
#include "level/run/checkpoints.h"
#include "level/run/script_button.h"
#include "level/share/screen_capture.h"
#include "level/traps/trap_sounds.h"
#include "level/tutorial/interactions.h"
#include "menus/store/store.h"

void IngameManager::Describe(engine::Type<IngameManager>& t) {
    t.Order(-10)
        .Field("PlayerInput", &IngameManager::PlayerInput)
        .Field("TutorialManager", &IngameManager::TutorialManager)
        .Field("KingManager", &IngameManager::KingManager)
        .Field("MinimapManager", &IngameManager::MinimapManager)
        .Field("DeathPanel", &IngameManager::DeathPanel)
        .Field("GraveyardManager", &IngameManager::GraveyardManager)
        .Field("ScreenCapture", &IngameManager::ScreenCapture)
        .Field("LojaSlim", &IngameManager::LojaSlim);
}

// Height along z is ignored. From (0, 0) to (3, 4) the distance is 5, half of it 2.5, and the
// result 3; two equal points give 0.
int32_t IngameManager::HalfDistanceCeil(glm::vec3 a, glm::vec3 b) {
    const float d = std::hypot(a.x - b.x, a.y - b.y);
    return static_cast<int32_t>(std::ceil(0.5f * d));
}

void IngameManager::OnCreate() {
    // The hub that came first keeps the slot and a later one removes its own object. A destroyed
    // hub reads as null here, so the next level's hub can take over.
    if (IngameManager* current = s_instance.Get(); current && current != this) {
        object().Destroy();
    } else {
        s_instance = this;
    }
    // Read once and kept: a knight created after this point would not be picked up.
    Player = PlayerScript::Instance();
    engine::Object& o = object();
    // Components fetched with GetInChildren may sit below the hub, while those fetched with Get
    // belong on the hub's own object. Moving one in the scene means changing its lookup here.
    MusicManager = o.GetInChildren<MusicUpdate>();
    TrapSoundsManager = o.Get<TrapSounds>();
    ComboManager = o.GetInChildren<ComboCounter>();
    ButtonManager = o.Get<ScriptButton>();
    LevelSettings = o.Get<LevelSetup>();
    Clock = o.Get<ClockScript>();
    CheckPoints = o.Get<CheckpointManager>();
    CheckTracker = o.GetInChildren<CheckpointTracker>();
    VictoryManager = o.Get<VictoryControl>();
    ChallangesManager = o.Get<GameChallenges>();
    FireworksManager = o.Get<Fireworks>();
    PowerUpManager = o.Get<::PowerUpManager>();
    // The tutorial's own scene holds its rules; it stands beside this shared one.
    if (!TutorialManager) TutorialManager = Tutorial::Current();
    // Must follow the fallback above, or a tutorial found through Tutorial::Current() would leave
    // the flag false, and the balloon and the death panel would behave as in a normal level.
    isTutorial = TutorialManager.Get() != nullptr;
}

void IngameManager::OnFirstRun() {
    using Ledgerwick::PlayerPrefs;
    // Defaults go in key by key and just where the key is absent, so a stored choice is not
    // overwritten and a save that lacks one option gets that one alone.
    if (!PlayerPrefs::HasKey(PrefKeys::SETNGS_CAMERA)) Settings::SetCameraOption(0);
    if (!PlayerPrefs::HasKey(PrefKeys::SETNGS_DIALOGS)) Settings::SetDialogsOff(false);
    if (!PlayerPrefs::HasKey(PrefKeys::SETNGS_GYROSCOPE)) Settings::SetGyroscopeOn(true);
    if (!PlayerPrefs::HasKey(PrefKeys::SETNGS_INVINCIBLE)) Settings::SetInvincible(false);
    if (!PlayerPrefs::HasKey(PrefKeys::SETNGS_INVRTCONTROLS)) Settings::SetInvertedControls(false);
    if (!PlayerPrefs::HasKey(PrefKeys::SETNGS_MUSIC)) Settings::SetMusicOff(false);
    if (!PlayerPrefs::HasKey(PrefKeys::SETNGS_SFX)) Settings::SetSFXOff(false);
    if (!PlayerPrefs::HasKey(PrefKeys::SETNGS_QUALITY)) Settings::SetQualityOption(Quality::High);
    // A desktop window has no orientation to unlock.

    const CharacterAsset* character = CharacterDatabase::CurrentCharacter();
    // An id of 0 is reported when there is no current character.
    Analytics::StageEvent(WorldDatabase::CurrentLevel(), Analytics::StageEventType::CharUsed,
                          static_cast<int32_t>(character ? character->Id() : 0));

    engine::World& world = engine::World::Current();
    // The spawn is dereferenced below without a test, so it has to exist by now. The finish is
    // tested: without one, LevelLength stays 0.
    StartPos = world.FindWithTag("Respawn");
    if (PlayerScript* p = Player.Get()) p->transform().SetPosition(StartPos->transform().Position());
    if (engine::Object* finish = world.FindWithTag("WinGame"))
        LevelLength = HalfDistanceCeil(finish->transform().Position(), StartPos->transform().Position());
}
