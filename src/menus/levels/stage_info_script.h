#pragma once
// The stage window: the world map's panel for one level, in its normal layout (number, badge, needed
// character, high score and deaths, the three challenges with the player's results, stars, the bonus
// tab, the arrows and play) or its locked layout with a message.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/asset_collection.h"
#include "engine/render/texture.h"
#include "engine/scene/binding.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

class LevelAsset;
class ChallengeStruct;
class StopInteractionUpdate;

class StageInfoScript : public engine::Component {
public:
    /// One challenge row.
    class ChallengeGroups {
    public:
        engine::Ref<engine::widgets::Label> _name;
        engine::Ref<engine::widgets::Image> _icon;
        engine::Ref<engine::widgets::Image> _sign;
        engine::Ref<engine::widgets::Label> _amount;
        static void Describe(engine::Type<ChallengeGroups>& t);
    };
    /// The look of one kind of challenge. `_amountConfig` holds one capital X (the player's result)
    /// and after it one capital Y (the goal).
    class StarChallenges {
    public:
        std::string _challengeName;
        std::string _amountConfig;
        std::shared_ptr<engine::render::Sprite> _challengeIcon, _challengeIconComplete, _challengeSign;
        int32_t _challengeSignNumber = 0;
        static void Describe(engine::Type<StarChallenges>& t);
    };

    static constexpr const char* kNotCompleted = "-";

    /// The window; searched for in the scenes when none is held or it was destroyed.
    static StageInfoScript* Instance();

    engine::Ref<engine::widgets::Canvas> stageInfoWindow;
    engine::Ref<StopInteractionUpdate> stopInteraction;
    engine::Ref<engine::widgets::Image> stageIcon;
    engine::Ref<engine::widgets::Label> stageNumber, highScore, deathCount;
    engine::Ref<engine::Object> highScoreRegion, deathCountRegion, challengesRegion;
    engine::Ref<engine::widgets::CanvasGroup> bonusTab;
    /// By Characters value.
    std::vector<engine::Ref<engine::widgets::Image>> characters;
    std::vector<engine::Ref<engine::widgets::Image>> starImages;
    /// By ChallengeType value.
    std::vector<StarChallenges> starChallenges;
    std::vector<ChallengeGroups> challengeGroups;
    engine::Ref<engine::widgets::Button> playBtn, backBtn, prevBtn, nextBtn;
    engine::Ref<engine::Object> lockedBoard;
    engine::Ref<engine::widgets::Label> lockedText;
    engine::Ref<engine::widgets::Image> videoAdGetLife;
    /// Badges: 0 to 3 for open levels, 4 for a locked one.
    std::shared_ptr<SpriteCollection> Icons;
    engine::Binding OnOpenWindow, OnCloseWindow;

    bool IsOpen() const { return isOpen; }
    void SetIsOpen(bool v);
    void OpenStageInfo(LevelAsset* _level);
    void OpenStageInfo(LevelAsset* _level, const std::string& _lockedMsg);
    void Close();
    void StopGoLevel();
    /// The arrows: the hub steps the window through the icons of the world it shows.
    void PreviousLevel();
    void NextLevel();

    /// The level of the normal layout, and whether a play request is in progress.
    LevelAsset* Level() const { return level; }
    bool Requesting() const { return openLevel.Running(); }

    static void Describe(engine::Type<StageInfoScript>& t);

protected:
    void OnCreate() override;
    void OnFirstRun() override;

private:
    void SetStarChallenge(int32_t index, const ChallengeStruct& chall);
    void SetArrows();
    void ShowCharacter(int32_t requiredCharacter);
    void ResetWindow();
    void StopRequest();
    void SetArrow(engine::widgets::Button* button, bool on);
    void PlayPressed();
    engine::Routine GoLevel(LevelAsset* target);

    static inline engine::Ref<StageInfoScript> instance;
    bool isOpen = false;
    std::array<bool, 3> starShowing{};
    LevelAsset* level = nullptr;
    engine::RoutineHandle openLevel;
    engine::Event<>::Id playListener_ = 0;
};
