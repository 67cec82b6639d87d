#pragma once
// Level selection on the world map: the level icons, the unlock pass that opens or locks chapters and
// icons by stars and characters, and the map's description of its chapters and rows.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/asset_collection.h"
#include "core/interactable.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/type.h"

class LevelAsset;
class WorldMove;

/// One level icon. A tap (the map's input) enters it.
class LevelScript : public engine::Component, public IInteractable {
public:
    // Set when an icon is entered; the stage window and the hub's stepping read them.
    static inline int32_t currentNumber = 0;
    static inline int32_t currentWorld = 0;
    static inline int32_t currentChapter = 0;
    static inline int32_t currentCharacter = 0;
    static inline int32_t currentWorldGlobalStageID = 1;

    engine::Ref<engine::render::SpriteRenderer> badgeImage;
    /// The digits of the level number, hidden while locked.
    std::vector<engine::Ref<engine::render::SpriteRenderer>> numberImage;
    /// The three star marks, shown one per star earned.
    std::vector<engine::Ref<engine::Object>> starsIcon;
    /// The level id within its chapter, 1 to 16.
    int32_t stageNumber = 0;
    int32_t world = 0, chapter = 0, character = 0;
    bool isTutorial = false;
    bool isUnlocked = false;
    int32_t stars = 0;
    /// The level's required character is owned.
    bool canBeUnlocked = false;

    LevelAsset* Level() const { return level; }
    void SetLevel(LevelAsset* l) { level = l; }
    bool overrideUnlock() const;
    bool isBonus() const;

    /// Ignored while the map's input is blocked; otherwise Enter.
    void Interact() override;
    void Enter();
    void Evaluate();
    void Lock(std::shared_ptr<engine::render::Sprite> picture);
    void Unlock();
    /// Opens the icon's level as a tap would, whatever the map's input block.
    void VerifyCanEnterLevel();

    static void Describe(engine::Type<LevelScript>& t);

protected:
    /// Finds the record and decides canBeUnlocked before the unlock pass first runs.
    void OnCreate() override;

private:
    LevelAsset* level = nullptr;
};

/// The map's rows and chapters, for the unlock pass.
class Row {
public:
    std::vector<engine::Ref<engine::Object>> levels;
    engine::Ref<engine::Object> bonus;
    static void Describe(engine::Type<Row>& t);
};

class Chapter {
public:
    int32_t neededStars = 0;
    /// Shown while the chapter is locked; a chapter that is never locked may have none.
    engine::Ref<engine::Object> chapterLock;
    std::vector<Row> rows;
    static void Describe(engine::Type<Chapter>& t);
};

class Mundo {
public:
    std::vector<Chapter> capitulos;
    static void Describe(engine::Type<Mundo>& t);
};

/// The unlock pass, run once each time the map starts.
class StarCounter : public engine::Component {
public:
    std::vector<Mundo> allStages;
    engine::Ref<WorldMove> wm;
    /// Badges: 0 to 3 for open levels, 4 for a locked one.
    std::shared_ptr<SpriteCollection> Icons;

    /// Stops a pass in progress and starts again from the beginning.
    void EvaluateStages();
    /// A pass is stepping through the icons.
    bool Evaluating() const { return pass_.Running(); }

    static void Describe(engine::Type<StarCounter>& t);

protected:
    void OnFirstRun() override { EvaluateStages(); }

private:
    engine::Routine Pass();
    static void ShowChapter(Chapter& chapter, bool locked);
    engine::RoutineHandle pass_;
};

/// A lock flag that a chapter element works out each time it is enabled: by stars (lockType 0), by an
/// owned character (1), or never open (any other value).
class ChapterLock : public engine::Component {
public:
    int32_t lockType = 0;
    /// The stars needed, or the Characters value needed.
    int32_t number = 0;

    bool IsUnlocked() const { return isUnlocked; }
    void Verify();

    static void Describe(engine::Type<ChapterLock>& t);

protected:
    void OnEnable() override { Verify(); }

private:
    bool isUnlocked = false;
};
