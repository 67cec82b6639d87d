#pragma once
// Level selection on the world map: the level icons, the unlock pass that opens or locks chapters and
// icons by stars and characters, and the map's description of its chapters and rows.
#include <cstdint>
#include <vector>

#include "core/interactable.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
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

    int32_t stageNumber = 0;
    int32_t world = 0, chapter = 0, character = 0;
    bool isTutorial = false;
    bool isUnlocked = false;
    int32_t stars = 0;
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

    /// Stops a pass in progress and starts again from the beginning.
    void EvaluateStages();

    static void Describe(engine::Type<StarCounter>& t);
};
