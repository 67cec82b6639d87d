/*
 * Runs the world map as a small state machine: button operations set currentScreen, worldIndex,
 * chapterIndex and isLookingLevels, and OnFrame reads them to bring the camera, the knight and the
 * level board a little closer to their places each frame. While isLookingLevels is false,
 * WorldFrame shows a world from outside; EnterWorld raises the flag and ExitWorld lowers it,
 * hiding the board a second later. Worlds are reached through ActualWorld, which also answers for
 * an index outside the list. CallStageInfo works beside this loop, stepping the stage window
 * through one world's icons and keeping chapterIndex in line. All callers share one hub reference,
 * taken over by OnCreate.
 */
#include "menus/map/world_move.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/current_stars.h"
#include "core/extension_methods.h"
#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "core/world_database.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "level/camera/camera_controller.h"
#include "menus/levels/guided_tour.h"
#include "menus/levels/level_script.h"
#include "menus/levels/stage_info_script.h"
#include "menus/map/banner_move.h"
#include "menus/map/cadeado_script.h"
#include "menus/map/icon_script.h"
#include "menus/settings/game_options.h"
#include "menus/store/store.h"
#include "ui/menu_input.h"
#include "ui/multipage_window.h"
#include "ui/paginator_control.h"
#include "ui/pop_up.h"

namespace {

// Set by OnCreate, SetInstance or Instance; OnDestroy drops it only while it still points at the
// hub being destroyed.
engine::Ref<WorldMove> hub;

/// The world that stands in for an index outside the list: no pivots, no board, no padlock.
World& NoWorld() {
    // The one static object is blanked on each call, so a flag written through an earlier
    // reference, such as isUnlocked in EnterWorld, does not carry over. Two references from here
    // are the same object, and the later call blanks the earlier one too.
    static World none;
    none = World{};
    return none;
}

/// Closes in at about `speed` units a second: the factor of one frame over `distance`.
float Step(float speed, float distance) {
    // At no distance the factor is 1, which also avoids a division by zero. The cap of 1 below
    // stops a long frame from overshooting: speed 40, distance 10 and a frame of 0.02 s give 0.08,
    // that is 0.8 units, while at distance 0.5 the raw 1.6 becomes 1 and lands on the target.
    if (distance <= 0) return 1;
    return std::min(1.0f, engine::Time::DeltaTime() * speed / distance);
}

void Face(engine::Transform& t, glm::vec3 target, bool yawOnly) {
    glm::vec3 from = t.Position();
    // Looking at a point of its own height turns the figure without tilting it up or down.
    if (yawOnly) target.y = from.y;
    // Two points this close give no usable direction, so the present rotation is kept.
    if (glm::distance(from, target) < 1e-4f) return;
    t.LookAt(target);
}

// Three ranges matter to the callers. Below 0 the starter stock is held back and ShowTutorialStage
// runs on the way into a castle; from 0 up the stock may be given and the back button appears
// inside; above 0 the tutorial icon is hidden at the first run.
int32_t TutorialState() { return Ledgerwick::PlayerPrefs::GetInt(PrefKeys::LVL_TUTORIALCOMPLETE); }

}  // namespace

// Leaves out stage and isUnlocked, which are run-time state: the board fills the first and
// EnterWorld sets the second.
void World::Describe(engine::Type<World>& t) {
    t.Field("starsToUnlock", &World::starsToUnlock)
        .Field("doorPosition", &World::doorPosition)
        .Field("cameraPivot", &World::cameraPivot)
        .Field("allStages", &World::allStages)
        .Field("anim", &World::anim)
        .Field("open", &World::open)
        .Field("close", &World::close)
        .Field("chapterPivot", &World::chapterPivot)
        .Field("castleBannerPos", &World::castleBannerPos)
        .Field("bannerPosRight", &World::bannerPosRight)
        .Field("bannerPosLeft", &World::bannerPosLeft)
        .Field("background", &World::background)
        .Field("cadeado", &World::cadeado)
        .Field("paginator", &World::paginator);
}

// Lists the fields and operations known by name. isLookingLevels, chapterIndex, oldTela and
// stopInteract are left out and start from their defaults in the class, so a hub begins outside
// any castle, at the first chapter.
void WorldMove::Describe(engine::Type<WorldMove>& t) {
    t.Order(-20)
        .Field("currentScreen", &WorldMove::currentScreen)
        .Field("worlds", &WorldMove::worlds)
        .Field("worldIndex", &WorldMove::worldIndex)
        .Field("cameraPivot", &WorldMove::cameraPivot)
        .Field("camSelectPivot", &WorldMove::camSelectPivot)
        .Field("camera", &WorldMove::camera)
        .Field("character", &WorldMove::character)
        .Field("anim", &WorldMove::anim)
        .Field("anim2", &WorldMove::anim2)
        .Field("anim3", &WorldMove::anim3)
        .Field("anim4", &WorldMove::anim4)
        .Field("anim5", &WorldMove::anim5)
        .Field("animObject1", &WorldMove::animObject1)
        .Field("animObject2", &WorldMove::animObject2)
        .Field("animObject3", &WorldMove::animObject3)
        .Field("animObject4", &WorldMove::animObject4)
        .Field("animObject5", &WorldMove::animObject5)
        .Field("screenSpeed", &WorldMove::screenSpeed)
        .Field("playerSpeed", &WorldMove::playerSpeed)
        .Field("screensBannerAnim", &WorldMove::screensBannerAnim)
        .Field("bm", &WorldMove::bm)
        .Field("backBT", &WorldMove::backBT)
        .Field("castleHUD", &WorldMove::castleHUD)
        .Field("hudButtons", &WorldMove::hudButtons)
        .Field("chapterInfo", &WorldMove::chapterInfo)
        .Field("tutorialStage", &WorldMove::tutorialStage)
        .Field("camSelectCamera", &WorldMove::camSelectCamera)
        .Field("camSelecInterface", &WorldMove::camSelecInterface)
        .Field("camIndexText", &WorldMove::camIndexText)
        .Field("openWorldDoor", &WorldMove::openWorldDoor)
        .Field("closeWorldDoor", &WorldMove::closeWorldDoor)
        .Operation("MoveIndex", &WorldMove::MoveIndex)
        .Operation("EnterWorld", &WorldMove::EnterWorld)
        .Operation("ExitWorld", &WorldMove::ExitWorld)
        .Operation("WorldScreen", &WorldMove::WorldScreen)
        .Operation("CharScreen", &WorldMove::CharScreen)
        .Operation("CamScreen", &WorldMove::CamScreen)
        .Operation("LojaScreen", &WorldMove::LojaScreen)
        .Operation("ChangeCameraOption", &WorldMove::ChangeCameraOption)
        .Operation("ShowCamSectBtn", &WorldMove::ShowCamSectBtn)
        .Operation("ShowTutorialStage", &WorldMove::ShowTutorialStage);
}

WorldMove* WorldMove::Existing() { return hub.Get(); }

void WorldMove::SetInstance(WorldMove* h) { hub = h; }

WorldMove* WorldMove::Instance() {
    if (!hub) {
        // A hub of its own for callers outside the map; it has no worlds, so it moves nothing.
        auto& o = engine::Object::Create("WorldMove");
        // Assigned here as well as in OnCreate, so the return below has its hub whether or not Add
        // has already run OnCreate.
        hub = &o.Add<WorldMove>();
    }
    return hub.Get();
}

World& WorldMove::ActualWorld() {
    // The blank world has empty references and needs 0 stars, so callers must test each reference
    // before using it. EnterWorld then stops at its pivot test, since a world without a
    // cameraPivot can't be reached.
    if (worldIndex < 0 || worldIndex >= static_cast<int32_t>(worlds.size())) return NoWorld();
    return worlds[static_cast<size_t>(worldIndex)];
}

// The paginator's page count wins over the number of board pivots. A world with neither has 0
// chapters, which MoveIndex turns into a last index of -1 and refuses to page.
int32_t WorldMove::ChapterCount(const World& w) const {
    if (w.paginator) return w.paginator->PagesLength();
    return static_cast<int32_t>(w.chapterPivot.size());
}

void WorldMove::OnCreate() {
    // The newest hub takes over the shared reference, even from one made by Instance.
    hub = this;
    using Ledgerwick::PlayerPrefs;
    // The missing key doubles as the mark of a first visit, so storing the default preset 0 also
    // keeps the single Shield from being given again.
    if (!PlayerPrefs::HasKey(PrefKeys::SETNGS_CAMERA)) {
        PlayerPrefs::SetInt(PrefKeys::SETNGS_CAMERA, 0);
        PlayerPrefs::Save();
        InventoryScript::UpShield(1, true);
    }
    // The starter stock: on the first visit, or on the first after the tutorial was entered when an
    // earlier read has stored -1 for it. The Shields it gives replace any earlier ones.
    if (!PlayerPrefs::HasKey("TdM2Access") && TutorialState() >= 0) {
        // The key is written and saved before the grants, so that a run cut off among them does
        // not hand out the stock a second time.
        PlayerPrefs::SetInt("TdM2Access", 2);
        PlayerPrefs::Save();
        // Has to stand before UpShield below and after the camera branch above, whose Shield would
        // otherwise count on top of this stock.
        InventoryScript::shield = 0;
        InventoryScript::UpCheckpoint(21, false);
        InventoryScript::UpSkipStage(3, false);
        InventoryScript::UpFast(3, false);
        InventoryScript::UpShield(3, false);
        InventoryScript::UpSlow(3, false);
        InventoryScript::UpTeleport(1, false);
    }
}

void WorldMove::OnFirstRun() {
    GameOptions::SetPostProcessing();
    InitCameraChoice();
    if (backBT) backBT->SetEnabled(false);
    if (castleHUD) castleHUD->SetEnabled(false);
    // EnterWorld shows a world's board and background again, and ExitWorld hides them after its
    // delay.
    for (auto& w : worlds) {
        if (w.allStages) w.allStages->SetActive(false);
        if (w.background) w.background->SetActive(false);
    }
    if (TutorialState() > 0 && tutorialStage) tutorialStage->SetActive(false);
    // Both the object and its animator go off; CameraFrame later reads the first animator's
    // enabled state to tell whether it still has to show that banner.
    for (auto& a : screensBannerAnim) {
        if (!a) continue;
        a->object().SetActive(false);
        a->SetEnabled(false);
    }
    // A block hides the back button and a release brings it back, but only while castleHUD is on,
    // so a release outside a castle can't make the button appear. The comparison with `stop` skips
    // the call when the button is already in the wanted state.
    MenuInput::OnStopInteractons.Add(this, [this](bool stop) {
        if (castleHUD && castleHUD->Enabled() && backBT && backBT->Enabled() == stop) backBT->SetEnabled(!stop);
    });
}

void WorldMove::OnDestroy() {
    // An older hub destroyed after a newer one took over must not clear the newer one's reference.
    if (hub.Get() == this) hub.Reset();
}

void WorldMove::SetWalking(float speed) {
    // Pointers to the references pair each animator with its own model, and a pair lacking either
    // half is skipped. Inactive models miss the value, but the frame code calls this again every
    // frame, so a model switched on later catches up.
    const std::pair<engine::Ref<engine::Animator>*, engine::Ref<engine::Object>*> driven[] = {{&anim, &animObject1},
                                                                                              {&anim2, &animObject2},
                                                                                              {&anim3, &animObject3},
                                                                                              {&anim4, &animObject4},
                                                                                              {&anim5, &animObject5}};
    for (auto [a, o] : driven)
        if (*a && *o && (*o)->ActiveInHierarchy()) (*a)->SetFloat("Speed", speed);
}

// The camera must be tested by the caller, as it is used here without a check. With a scale up to
// 1 the rotation is finished no later than the move: at distance 20, speed 40 and 0.02 s the
// position factor is 0.04, and a scale of 0.25 raises the rotation factor to 0.16. A scale above 1
// would leave the turn short, because nothing turns once the distance is 0.
void WorldMove::CameraTo(engine::Object& target, float speed, float rotationDistanceScale) {
    auto& cam = camera->transform();
    float d = glm::distance(cam.Position(), target.transform().Position());
    if (d <= 0) return;
    cam.SetPosition(glm::mix(cam.Position(), target.transform().Position(), Step(speed, d)));
    cam.SetRotation(glm::slerp(cam.Rotation(), target.transform().Rotation(), Step(speed, d * rotationDistanceScale)));
}

void WorldMove::OnChangeOfTela() {
    // oldTela starts at 0, the value of Telas::World, so a hub that starts on the World screen
    // does nothing here on its first frame.
    if (static_cast<int32_t>(currentScreen) == oldTela) return;
    isLookingLevels = false;
    // The camera choice panel goes at once when its screen is left; CameraFrame shows it again
    // only after the camera has arrived.
    if (currentScreen != Telas::CameraSelection && camSelecInterface) camSelecInterface->SetActive(false);
    oldTela = static_cast<int32_t>(currentScreen);
}

void WorldMove::OnFrame(float) {
    MenuInput::StopAllInteraction();  // lets a due release land before this frame reads stopInteract
    // Has to run before the switch, so that the first frame of a new screen already sees
    // isLookingLevels as false.
    OnChangeOfTela();
    switch (currentScreen) {
        case Telas::World:
            WorldFrame();
            break;
        case Telas::Loja:
            // Held at the first world while the store shows, so that stepping on with
            // MoveIndex(true) enters the ring of worlds at its start. CameraFrame holds 2 for the
            // same reason at the other end.
            worldIndex = 0;
            SetWalking(0);
            // The pivot list is indexed by screen value, so its length is tested before the entry;
            // with no such pivot the camera stays where it is.
            if (camera && cameraPivot.size() > 1 && cameraPivot[1]) CameraTo(*cameraPivot[1], screenSpeed, 1);
            break;
        case Telas::CharacterSelection:
            SetWalking(0);
            if (camera && cameraPivot.size() > 2 && cameraPivot[2]) CameraTo(*cameraPivot[2], screenSpeed, 1);
            break;
        case Telas::CameraSelection:
            CameraFrame();
            break;
    }
}

void WorldMove::WorldFrame() {
    // The bar shows on the World screen, but not under a window: the windows' blockers hide it after
    // every frame, and showing it here each frame would undo them before the bar ever saw it.
    PaginatorControl::SetIsVisible(!MenuInput::StopAllInteraction());
    World& w = ActualWorld();
    if (!isLookingLevels) {
        if (backBT) backBT->SetEnabled(false);
        if (castleHUD) castleHUD->SetEnabled(false);
        if (camera && w.cameraPivot) {
            auto& cam = camera->transform();
            // The distance does reach exactly 0, because the last step has a factor of 1; only
            // then do the banners learn that the movement is over.
            float dc = glm::distance(cam.Position(), w.cameraPivot->transform().Position());
            if (dc > 0) {
                BannerMove::playerIsMoving = true;
                CameraTo(*w.cameraPivot, screenSpeed, 0.25f);
            } else {
                BannerMove::playerIsMoving = false;
            }
        }
        if (character && w.doorPosition) {
            auto& k = character->transform();
            glm::vec3 door = w.doorPosition->transform().Position();
            float dk = glm::distance(k.Position(), door);
            // The knight counts as arrived from 1 unit away and is not moved further, so he stops
            // just short of the door point.
            if (dk > 1) {
                SetWalking(10);
                k.SetPosition(glm::mix(k.Position(), door, Step(playerSpeed, dk)));
                Face(k, door, true);
            } else {
                if (w.castleBannerPos) Face(k, w.castleBannerPos->transform().Position(), true);
                stopInteract = false;
                SetWalking(0);
            }
        }
        return;
    }

    PaginatorControl::SetIsVisible(false);
    // chapterIndex counts from 0 and the player sees it from 1: index 0 shows as "1".
    if (chapterInfo) chapterInfo->text = std::to_string(chapterIndex + 1);
    if (bm) bm->timer = 0;
    if (!w.doorPosition) return;
    auto& doorT = w.doorPosition->transform();
    // The camera's place inside a castle is 10 units above the door point. ExitWorld measures
    // against the same offset, so the two must change together.
    glm::vec3 top = doorT.Position() + glm::vec3(0, 10, 0);
    if (camera) {
        auto& cam = camera->transform();
        float dc = glm::distance(cam.Position(), top);
        // The camera keeps closing in within the last unit too, so that the view inside always ends
        // the same; the castle counts as reached from 1 away.
        if (dc > 0 && dc <= 1) {
            cam.SetPosition(glm::mix(cam.Position(), top, Step(screenSpeed, dc)));
            cam.SetRotation(glm::slerp(cam.Rotation(), doorT.Rotation(), Step(screenSpeed, dc)));
        }
        if (dc <= 1) {
            // Only the first visit before the tutorial (-1) keeps the player inside with its icon; any
            // other castle visit has its way back, or the player would stand in the sky for good.
            if (TutorialState() >= 0) {
                if (backBT) backBT->SetEnabled(true);
                if (castleHUD) castleHUD->SetEnabled(true);
                BannerMove::playerIsMoving = false;
                // A negative index cast to size_t would become a huge number; here it falls back
                // to the first chapter, and the size test below rejects one too large.
                size_t c = static_cast<size_t>(std::max(0, chapterIndex));
                // A world looked into without enough stars keeps its board where it stands.
                if (CurrentStars::Stars() >= w.starsToUnlock && w.allStages && c < w.chapterPivot.size() &&
                    w.chapterPivot[c]) {
                    auto& board = w.allStages->transform();
                    glm::vec3 pivot = w.chapterPivot[c]->transform().Position();
                    float db = glm::distance(board.Position(), pivot);
                    // MoveIndex only changes chapterIndex; this is where the board follows it,
                    // frame by frame, at twice the camera's speed. With screenSpeed 40 that is 80
                    // units a second, or 1.6 units in a frame of 0.02 s.
                    if (db > 0) board.SetPosition(glm::mix(board.Position(), pivot, Step(2 * screenSpeed, db)));
                }
            }
        } else {
            // Repeated on each frame of the approach, which keeps the first world's board hidden
            // although EnterWorld has just activated it.
            if (TutorialState() < 0) ShowTutorialStage();
            BannerMove::playerIsMoving = true;
            cam.SetPosition(glm::mix(cam.Position(), top, Step(screenSpeed, dc)));
            cam.SetRotation(glm::slerp(cam.Rotation(), doorT.Rotation(), Step(screenSpeed, dc)));
        }
    }
    if (character) {
        auto& k = character->transform();
        float dk = glm::distance(k.Position(), doorT.Position());
        if (dk <= 1) {
            // The point lies 10 units along +Z from the door while the knight is at most 1 from
            // it, so his heading differs from +Z by less than 6 degrees wherever he stopped.
            Face(k, doorT.Position() + glm::vec3(0, 0, 10), true);
            SetWalking(0);
        } else {
            k.SetPosition(glm::mix(k.Position(), doorT.Position(), Step(playerSpeed, dk)));
            if (w.cameraPivot) Face(k, w.cameraPivot->transform().Position(), true);
            SetWalking(10);
        }
    }
}

void WorldMove::CameraFrame() {
    // Held at the last world of the ring, so that MoveIndex(false) from this screen returns to
    // world 2 and not to the one seen before.
    worldIndex = 2;
    if (camIndexText) camIndexText->SetText(std::to_string(camSelectionIndex + 1));
    SetWalking(0);
    if (!camera || !camSelectPivot) return;
    auto& cam = camera->transform();
    // The exact comparison works because the final step of CameraTo has a factor of 1 and puts the
    // camera on the pivot itself. Until then the early return keeps the panel and banner from
    // showing.
    if (cam.Position() != camSelectPivot->transform().Position()) {
        CameraTo(*camSelectPivot, 1.1f * screenSpeed, 1);
        return;
    }
    // Tested again each frame, so a panel held back by a running tour appears on the first frame
    // after it ends.
    if (camSelecInterface && !GuidedTour::Touring()) camSelecInterface->SetActive(true);
    // The enabled state serves as a latch: the banner is switched on once on arrival and not
    // touched on later frames.
    if (!screensBannerAnim.empty() && screensBannerAnim[0] && !screensBannerAnim[0]->Enabled()) {
        screensBannerAnim[0]->object().SetActive(true);
        screensBannerAnim[0]->SetEnabled(true);
    }
}

// Outside a castle the screens form a closed ring: worlds 0, 1 and 2, then camera choice,
// character choice, store, and world 0 again. Inside a castle the chapters do not wrap.
void WorldMove::MoveIndex(bool isNext) {
    if (isLookingLevels) {
        World& w = ActualWorld();
        int32_t last = ChapterCount(w) - 1;
        if (last < 0) return;  // a padlocked world has no chapters to page
        // At either end the index stays put: with 5 chapters, going on from index 4 gives 4 again.
        chapterIndex = std::clamp(chapterIndex + (isNext ? 1 : -1), 0, last);
        if (w.paginator) w.paginator->JumpToPage(chapterIndex);
        return;
    }
    switch (currentScreen) {
        case Telas::World:
            if (isNext) {
                // The ring has three worlds whatever the length of the list; ActualWorld covers an
                // index the list does not have.
                if (worldIndex >= 2)
                    currentScreen = Telas::CameraSelection;
                else
                    ++worldIndex;
            } else {
                if (worldIndex <= 0)
                    currentScreen = Telas::Loja;
                else
                    --worldIndex;
            }
            break;
        case Telas::Loja:
            currentScreen = isNext ? Telas::World : Telas::CharacterSelection;
            break;
        case Telas::CharacterSelection:
            currentScreen = isNext ? Telas::Loja : Telas::CameraSelection;
            break;
        case Telas::CameraSelection:
            currentScreen = isNext ? Telas::CharacterSelection : Telas::World;
            break;
    }
}

void WorldMove::EnterWorld() {
    // A running guided tour presses on past both blocks, so that its own steps can open a castle
    // while the player's input is held.
    if (!GuidedTour::Touring() && (stopInteract || MenuInput::StopAllInteraction())) return;
    // Each press that gets past the blocks starts again from the first chapter, also one that then
    // leaves the castle or is refused.
    chapterIndex = 0;
    World& w = ActualWorld();
    // The camera has to stand within 0.1 of the world's pivot, so a press during a flight between
    // worlds enters nothing. From inside a castle the flag is tested first, because the camera is
    // then away from this pivot.
    bool atPivot = camera && w.cameraPivot &&
                   glm::distance(camera->transform().Position(), w.cameraPivot->transform().Position()) <= 0.1f;
    // Without enough stars the padlock shakes and the camera still goes in, but the board stays
    // hidden and isUnlocked stays false. A second press only lowers the flag.
    if (CurrentStars::Stars() < w.starsToUnlock) {
        if (isLookingLevels) {
            isLookingLevels = false;
        } else if (atPivot) {
            if (w.cadeado)
                if (auto* lock = w.cadeado->Get<CadeadoScript>()) lock->Shake();
            isLookingLevels = true;
            if (hudButtons) hudButtons->SetEnabled(false);
            if (castleHUD) castleHUD->SetEnabled(false);
        }
        return;
    }
    if (isLookingLevels) {
        ExitWorld();
        return;
    }
    if (!atPivot) return;
    // With an active padlock the first press opens it and stays outside; isUnlocked is then set,
    // so the next press skips this block and goes in. A world with no padlock, or a hidden one, is
    // entered on the first press.
    bool opened = true;
    if (!w.isUnlocked) {
        w.isUnlocked = true;
        if (w.cadeado && w.cadeado->ActiveInHierarchy()) {
            if (auto* lock = w.cadeado->Get<CadeadoScript>()) {
                lock->Open();
                opened = false;
            }
        }
    }
    if (opened) {
        if (worldIndex == 2) return;  // the third castle never opens
        isLookingLevels = true;
        if (w.allStages) w.allStages->SetActive(true);
        if (w.anim) w.anim->Play(w.open);
        if (hudButtons) hudButtons->SetEnabled(false);
        if (SoundManager::instance && openWorldDoor) SoundManager::instance->PlaySingle(openWorldDoor, true);
        // Before the tutorial the level icons stay unshown, as WorldFrame brings up the tutorial
        // icon in their place.
        if (TutorialState() >= 0)
            if (auto* icons = object().Get<IconScript>()) icons->Show();
    }
    // Reached also by the press that only opened the padlock, so the background is already there
    // before the castle is entered.
    if (w.background) w.background->SetActive(true);
}

void WorldMove::ExitWorld() {
    // Both blocks are lifted even if the player was not inside, because EnterWorld refuses a press
    // while either one holds.
    stopInteract = false;
    MenuInput::SetStopAllInteraction(false);
    if (hudButtons) hudButtons->SetEnabled(true);
    World& w = ActualWorld();
    bool atDoor = camera && w.doorPosition &&
                  glm::distance(camera->transform().Position(),
                                w.doorPosition->transform().Position() + glm::vec3(0, 10, 0)) <= 1;
    // A world left before the camera has risen to its door is closed all the same, so that the board
    // hidden below is never left open.
    if (atDoor || isLookingLevels) {
        if (auto* icons = object().Get<IconScript>()) icons->Hide();
        isLookingLevels = false;
        // The closing animation, the sound and the return to the first page all hang on the
        // paginator; a world without one just loses its icons and flag.
        if (w.paginator) {
            if (w.anim) w.anim->Play(w.close);
            w.paginator->JumpToPage(0);
            if (SoundManager::instance && closeWorldDoor) SoundManager::instance->PlaySingle(closeWorldDoor, true);
        }
    }
    // The board and background stay for one second, which leaves the closing animation time to be
    // seen before they are hidden.
    ExtensionMethods::Invoke(
        *this,
        [this] {
            // A world entered again within the second keeps its board.
            if (isLookingLevels) return;
            World& shown = ActualWorld();
            if (shown.background) shown.background->SetActive(false);
            if (shown.allStages) shown.allStages->SetActive(false);
        },
        1.0f);
}

// Refused inside a castle, which has to be left first. The world shown is whatever worldIndex
// holds: 0 after the store, 2 after the camera choice.
void WorldMove::WorldScreen() {
    if (!isLookingLevels) currentScreen = Telas::World;
}
void WorldMove::CharScreen() {
    if (!isLookingLevels) currentScreen = Telas::CharacterSelection;
}
void WorldMove::CamScreen() {
    if (!isLookingLevels) currentScreen = Telas::CameraSelection;
}

void WorldMove::LojaScreen() {
    if (isLookingLevels) return;
    currentScreen = Telas::Loja;
    auto* loja = engine::World::Current().FindOfType<OpenLojaScreen>();
    if (!loja) return;
    // Stays 0 without a camera or a store pivot, and the delay below with it. Otherwise each unit
    // adds a hundredth of a second: 50 units away gives 0.5 s.
    float d = 0;
    if (camera && cameraPivot.size() > 1 && cameraPivot[1])
        d = glm::distance(camera->transform().Position(), cameraPivot[1]->transform().Position());
    // The callback holds references and not raw pointers, so it can test whether the store and the
    // hub still exist when it runs.
    engine::Ref<OpenLojaScreen> target = loja;
    engine::Ref<WorldMove> self = this;
    ExtensionMethods::Invoke(
        *loja,
        [target, self] {
            // The store opens only if the player is still at the stall when the camera arrives.
            if (target && self && self->currentScreen == Telas::Loja) target->Interact();
        },
        d / 100.0f);
}

// `_worldIndex` counts from 0, while the world numbers kept by LevelScript count from 1. Inside, a
// level is handled by its position among all of the world's icons, also counted from 1.
void WorldMove::CallStageInfo(int32_t _worldIndex, int32_t _stageIndex) {
    if (_worldIndex < 0 || _worldIndex >= static_cast<int32_t>(worlds.size())) return;
    World& w = worlds[static_cast<size_t>(_worldIndex)];
    auto assets = WorldDatabase::GetWorldAssets();
    // Turns a world number counted from 1 into its record, or null when the number is outside the
    // list.
    auto recordOf = [&](int32_t oneBased) -> WorldAsset* {
        if (oneBased < 1 || oneBased > static_cast<int32_t>(assets.size())) return nullptr;
        return assets[static_cast<size_t>(oneBased - 1)];
    };
    WorldAsset* current = recordOf(LevelScript::currentWorld);
    if (!current) return;
    // The open level's chapter among all of the world's; none such, and there is nothing to step from.
    int32_t u = current->GetChapterUniversalIndex(current->PositionOf(LevelScript::currentCharacter),
                                                  LevelScript::currentChapter);
    if (u < 0) return;
    chapterIndex = u;
    // 16 icons a chapter: level 3 of the chapter with index 2 is position 3 + 32 = 35, found at
    // stage[34].
    int32_t p = LevelScript::currentNumber + 16 * u;
    int32_t count = static_cast<int32_t>(w.stage.size());
    if ((_stageIndex < 0 && p <= 1) || (_stageIndex > 0 && p >= count)) return;
    int32_t next = p + _stageIndex;
    // Catches what the edge test above lets through: a step of more than one past either end, and
    // an empty slot in the list.
    if (next < 1 || next > count || !w.stage[static_cast<size_t>(next - 1)]) return;
    LevelScript::currentWorldGlobalStageID = next;
    LevelScript& icon = *w.stage[static_cast<size_t>(next - 1)];
    // The target's chapter is read from the icon itself, since one step can cross a border: from
    // position 48, the end of chapter index 2, the next is 49. An icon without a record or a known
    // chapter counts as being in the chapter just left.
    WorldAsset* iconWorld = recordOf(icon.world);
    int32_t iconChapter =
        iconWorld ? iconWorld->GetChapterUniversalIndex(iconWorld->PositionOf(icon.character), icon.chapter) : u;
    chapterIndex = iconChapter < 0 ? u : iconChapter;

    // Stays 0 when there is no StarCounter or no entry for the chapter, so that such a chapter
    // asks for no stars.
    int32_t needed = 0;
    if (auto* counter = object().Get<StarCounter>()) {
        size_t wi = static_cast<size_t>(std::max(0, icon.world - 1));
        size_t ci = static_cast<size_t>(std::max(0, chapterIndex));
        if (wi < counter->allStages.size() && ci < counter->allStages[wi].capitulos.size())
            needed = counter->allStages[wi].capitulos[ci].neededStars;
    }
    bool starsOk = PrefKeys::TotalStarsEarned() >= needed;
    // An icon with no level attached names no character to own, so it passes.
    bool charOk = icon.Level() ? InventoryScript::WasCharBought(icon.Level()->RequiredCharacter()) : true;
    if (starsOk && charOk) {
        if (w.paginator) w.paginator->JumpToPage(chapterIndex);
        icon.VerifyCanEnterLevel();
        return;
    }
    // Refused: the window stays on the level it shows.
    LevelScript::currentWorldGlobalStageID = p;
    chapterIndex = u;
    // When both stars and character are lacking, the message speaks of the stars.
    PopUp::Display("Chapter locked",
                   starsOk ? "Get the character needed to continue playing"
                           : "This chapter is locked due a lack of stars. Play to get some!",
                   {PopUp::OkButton(), PopUp::EmptyButton()});
}

// Safe to repeat, as it sets fixed states. It hides the board of the first world whichever world
// is shown.
void WorldMove::ShowTutorialStage() {
    if (!worlds.empty() && worlds[0].allStages) worlds[0].allStages->SetActive(false);
    if (chapterInfo) chapterInfo->object().SetActive(false);
    if (tutorialStage) tutorialStage->SetActive(true);
}
