/*
 * Runs the intro as a routine. OnFirstRun fills in the title and the end points, places the camera
 * and starts ShowLevel, which moves it step by step until it arrives or goToEnd is set.
 * EndShowLevel then wakes the music and the tutorial or button manager, and swaps this object for
 * the rig. The preset index is kept in Settings, so ChangeCamera reads it afresh on each call.
 */
#include "level/camera/the_camera.h"

#include <fmt/format.h>

#include <cmath>

#include "core/camera_database.h"
#include "core/level_asset.h"
#include "core/settings.h"
#include "core/world_database.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "level/camera/camera_controller.h"
#include "level/camera/follow.h"
#include "level/dressing/level_setup.h"
#include "level/dressing/music_update.h"
#include "level/hub/ingame_manager.h"
#include "level/hud/death_panel.h"
#include "level/hud/minimap.h"
#include "level/hud/victory_control.h"
#include "level/knight/player_script.h"
#include "level/run/script_button.h"
#include "level/tutorial/interactions.h"

void TheCamera::Describe(engine::Type<TheCamera>& t) {
    t.Field("charImage", &TheCamera::charImage);
    t.Field("charSprites", &TheCamera::charSprites);
    t.Field("cameraRig", &TheCamera::cameraRig);
    t.Field("ShowLevelCameraSpeed", &TheCamera::ShowLevelCameraSpeed);
    t.Field("LevelName", &TheCamera::LevelName);
    t.Field("indexText", &TheCamera::indexText);
    t.Field("ShowLevelPosition", &TheCamera::ShowLevelPosition);
    t.Field("ShowLevelRotation", &TheCamera::ShowLevelRotation);
    t.Operation("ChangeCamera", &TheCamera::ChangeCamera);
    t.Operation("GoToEnd", &TheCamera::Skip);
}

std::string TheCamera::Title(const LevelAsset* level, bool tutorial) {
    if (tutorial || !level) return "Tutorial";
    const int32_t n = WorldDatabaseExtensions::CharacterChapterId(*level);
    if (n < 1) return "Tutorial";
    return fmt::format("{}Level {}", level->IsBonus() ? "Bonus " : "", n);
}

// The difference keeps its sign because the flight runs toward lower x. With the spawn at 10, a
// camera at 11.2 flies on and one at 11 has arrived; a step that overshoots still counts.
bool TheCamera::Arrived(float cameraX, float spawnX) { return cameraX - spawnX <= kArrival; }

// With max 3, ratio 1 takes 3 to 4 and so to 0, and ratio 2 takes 0 to -1 and so to 3. Ratio 0
// returns the index unchecked.
int32_t TheCamera::Step(int32_t index, int ratio, int32_t max) {
    if (ratio == 0) return index;
    index += ratio == 1 ? 1 : -1;
    if (index > max) return 0;
    if (index < 0) return max;
    return index;
}

void TheCamera::OnEnable() {
    if (IngameManager* hub = IngameManager::Instance(); hub && hub->MusicManager) hub->MusicManager->PlayNormal();
}

void TheCamera::OnFirstRun() {
    IngameManager* hub = IngameManager::Instance();
    // The singleton is asked only when there is no hub. A hub without a player leaves this null,
    // and EndShowLevel then skips the follow step.
    player = hub ? hub->Player.Get() : PlayerScript::Instance();
    if (hub && hub->MinimapManager) hub->MinimapManager->object().SetActive(false);
    if (hub && hub->DeathPanel) deathPanel = &hub->DeathPanel->object();
    if (deathPanel) deathPanel->SetActive(false);

    const bool tutorial = hub && hub->isTutorial;
    LevelAsset* level = tutorial ? nullptr : WorldDatabase::CurrentLevel();
    if (LevelName) LevelName->SetText(Title(level, tutorial));
    if (charImage && level) {
        const int c = level->ParentCharacter();
        // A character without a sprite of its own keeps the picture the scene set.
        if (c >= 0 && c < static_cast<int>(charSprites.size())) charImage->SetSprite(charSprites[c]);
    }
    if (indexText) indexText->SetText(std::to_string(Settings::CameraOption() + 1));
    // This is the last valid index, not the count, as Step wraps on it.
    CameraOptionsMax = CameraDatabase::GetAssetCount() - 1;

    // The names follow the flight, not the run: endPos is the knight's spawn and startPos the
    // level's end.
    if (hub && hub->StartPos) endPos = hub->StartPos->transform().Position();
    // Without its end marked there is nothing to fly over: the intro ends at its first step.
    engine::Object* finish = engine::World::Current().FindWithTag("FinalLevel");
    startPos = finish ? finish->transform().Position() : endPos;
    transform().SetPositionAndRotation({startPos.x, ShowLevelPosition.y, ShowLevelPosition.z},
                                       engine::EulerToQuat(ShowLevelRotation));
    StartRoutine(ShowLevel());
}

engine::Routine TheCamera::ShowLevel() {
    SetEnabled(false);
    if (cameraRig) cameraRig->object().SetActive(false);
    while (true) {
        // Tested before the move, so a skip or equal end points finish the intro without shifting
        // the camera.
        if (Arrived(transform().Position().x, endPos.x) || goToEnd) break;
        transform().Translate(glm::vec3(-1, 0, 0) * ShowLevelCameraSpeed * engine::Time::FixedDeltaTime());
        co_await engine::NextPhysicsStep();
    }
    EndShowLevel();
}

void TheCamera::EndShowLevel() {
    IngameManager* hub = IngameManager::Instance();
    // MusicUpdate disables itself when created, so its switching between slow and normal tracks
    // begins here.
    if (hub && hub->MusicManager) hub->MusicManager->SetEnabled(true);
    goToEnd = false;
    if (hub && hub->LevelSettings && player)
        if (engine::Object* holder = hub->LevelSettings->ParticlesParent())
            if (auto* follow = holder->Get<Follow>()) {
                follow->SetTarget(&player->object());
                follow->SetOffset(glm::vec3(0));
            }
    if (LevelName)
        if (engine::Object* banner = LevelName->object().Parent())
            if (engine::Object* panel = banner->Parent()) panel->SetActive(false);
    if (hub && hub->ChallangesManager && hub->ChallangesManager->GameChallengesParent)
        hub->ChallangesManager->GameChallengesParent->SetActive(false);
    if (hub && hub->isTutorial) {
        if (hub->TutorialManager) hub->TutorialManager->SetEnabled(true);
    } else if (hub && hub->ButtonManager) {
        // The intro form of the ready sequence asks for no advertisement.
        hub->ButtonManager->StartRoutine(hub->ButtonManager->BackEnumerator(true));
    }
    // This object goes off before the rig comes on, so the two are not active together. The preset
    // is applied last, to a rig that is already active.
    object().SetActive(false);
    if (cameraRig) cameraRig->object().SetActive(true);
    ChangeCamera(0);
}

void TheCamera::ChangeCamera(int ratio) {
    int32_t index = Settings::CameraOption();
    if (ratio != 0) {
        index = Step(index, ratio, CameraOptionsMax);
        Settings::SetCameraOption(index);
    }
    if (indexText) indexText->SetText(std::to_string(index + 1));
    CameraAsset* preset = CameraDatabase::GetAt(index);
    // Without a preset the rig keeps its view, though the stored index and the label have already
    // changed.
    if (!preset || !cameraRig) return;
    if (ratio != 0)
        cameraRig->SetCamera(preset->CameraRotation(), preset->Offset(), preset->Zoom(), preset->Yaw());
    else
        cameraRig->SetCameraSmooth(preset->CameraRotation(), preset->Offset(), preset->Zoom(), preset->Yaw());
}
