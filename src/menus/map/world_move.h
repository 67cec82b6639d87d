#pragma once
// The world map's hub. It owns the ring of four screens (store, worlds, camera choice, character
// choice), the three worlds shown one at a time, the knight who walks to the shown world's door and the
// camera that flies from pivot to pivot, entering and leaving a world with its level board, stepping the
// stage window from level to level, and the grants of a first visit.
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

class LevelScript;
class MultipageWindow;
class BannerMove;
class StageInfoScript;
class CameraController;

/// The hub's screens.
enum class Telas : int32_t { World = 0, Loja = 1, CharacterSelection = 2, CameraSelection = 3 };

/// One world on the map; every field is scene data but isUnlocked.
class World {
public:
    int32_t starsToUnlock = 0;
    /// Where the knight walks to; its rotation is the camera's inside the world.
    engine::Ref<engine::Object> doorPosition;
    /// The camera's place and rotation while the world is shown.
    engine::Ref<engine::Object> cameraPivot;
    /// Every level icon of the world, chapter after chapter, 16 a chapter (filled by the board).
    std::vector<engine::Ref<LevelScript>> stage;
    /// The level board.
    engine::Ref<engine::Object> allStages;
    engine::Ref<engine::Animation> anim;
    std::string open = "open", close = "close";
    /// Where the board stands for each chapter.
    std::vector<engine::Ref<engine::Object>> chapterPivot;
    engine::Ref<engine::Object> castleBannerPos, bannerPosRight, bannerPosLeft;
    engine::Ref<engine::Object> background;
    bool isUnlocked = false;
    /// The padlock, carrying CadeadoScript.
    engine::Ref<engine::Object> cadeado;
    /// One page a chapter.
    engine::Ref<MultipageWindow> paginator;

    static void Describe(engine::Type<World>& t);
};

class WorldMove : public engine::Component {
public:
    /// The hub; when none exists a detached one is made and returned.
    static WorldMove* Instance();
    static void SetInstance(WorldMove* hub);
    /// The hub if one is in a scene, without making one.
    static WorldMove* Existing();

    Telas currentScreen = Telas::World;
    int32_t oldTela = 0;
    bool isLookingLevels = false;
    std::vector<World> worlds;
    int32_t worldIndex = 0;
    int32_t chapterIndex = 0;
    /// By screen value: entries 1 (store) and 2 (character choice) are used.
    std::vector<engine::Ref<engine::Object>> cameraPivot;
    engine::Ref<engine::Object> camSelectPivot;
    engine::Ref<engine::Object> camera;
    /// The knight figure that walks on the map.
    engine::Ref<engine::Object> character;
    /// The walking animators of the map's character models (one per character); each is driven only
    /// while its object is active.
    engine::Ref<engine::Animator> anim, anim2, anim3, anim4, anim5;
    engine::Ref<engine::Object> animObject1, animObject2, animObject3, animObject4, animObject5;
    float screenSpeed = 40;
    float playerSpeed = 6;
    std::vector<engine::Ref<engine::Animator>> screensBannerAnim;
    engine::Ref<BannerMove> bm;
    /// The back button shown inside an open world.
    engine::Ref<engine::widgets::Image> backBT;
    /// The overlay shown inside an open world.
    engine::Ref<engine::widgets::Canvas> castleHUD;
    /// The map's main buttons.
    engine::Ref<engine::widgets::Canvas> hudButtons;
    /// The chapter number inside a world.
    engine::Ref<engine::render::TextMesh> chapterInfo;
    /// The tutorial level's icon.
    engine::Ref<engine::Object> tutorialStage;
    // Camera choice.
    int32_t camSelectionIndex = 0;
    engine::Ref<CameraController> camSelectCamera;
    engine::Ref<engine::Object> camSelecInterface;
    engine::Ref<engine::widgets::Label> camIndexText;
    engine::Ref<StageInfoScript> stageInfo;
    std::shared_ptr<engine::AudioClip> openWorldDoor, closeWorldDoor;
    /// The hub's own input block: set with the global block, cleared when the knight reaches a door
    /// and when a world is left.
    bool stopInteract = false;

    World& ActualWorld();
    /// Next or previous screen, world, or chapter inside an open world.
    void MoveIndex(bool isNext);
    /// Enters the shown world, or leaves the open one.
    void EnterWorld();
    void ExitWorld();
    void WorldScreen();
    void CharScreen();
    void CamScreen();
    /// Also opens the coin store once the camera has reached the stall.
    void LojaScreen();
    /// When the hub first runs: the chosen preset from the save, the preview rig eased to it, the buttons
    /// hidden. (With the two below, written beside the character choice.)
    void InitCameraChoice();
    /// 1 steps to the next preset, anything else to the previous.
    void ChangeCameraOption(int32_t cameraIndex);
    void ShowCamSectBtn(bool on);
    /// Steps the open stage window by `_stageIndex` (-1 back, 1 forward) through the icons of world
    /// `_worldIndex`.
    void CallStageInfo(int32_t _worldIndex, int32_t _stageIndex);
    void ShowTutorialStage();
    void OnChangeOfTela();

    static void Describe(engine::Type<WorldMove>& t);

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame(float dt) override;
    void OnDestroy() override;

private:
    int32_t ChapterCount(const World& w) const;
    /// Sets "Speed" on every driven walking animator.
    void SetWalking(float speed);
    /// Closes in on the target's place at `speed`, turning with a factor over the distance times
    /// `rotationDistanceScale`.
    void CameraTo(engine::Object& target, float speed, float rotationDistanceScale);
    void WorldFrame();
    void CameraFrame();
};
