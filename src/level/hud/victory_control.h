#pragma once
// The finish: the run is scored at once (challenges, stars, combos, coins, the level's record, the
// save), and three seconds later the victory screen counts it up. Also the HUD's challenge board and
// the fireworks around the knight.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/level_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

class GameplayData;
class IncrementBannerScript;
class SoundDatabase;

/// One challenge row of a board: the kind's icon, the caption and the count.
struct ChallengesPlaces {
    engine::Ref<engine::widgets::Image> ChallengeSprite;
    engine::Ref<engine::widgets::Label> ChallangeName;
    engine::Ref<engine::widgets::Label> ChallengeCount;

    static void Describe(engine::Type<ChallengesPlaces>& t) {
        t.Field("ChallengeSprite", &ChallengesPlaces::ChallengeSprite);
        t.Field("ChallangeName", &ChallengesPlaces::ChallangeName);
        t.Field("ChallengeCount", &ChallengesPlaces::ChallengeCount);
    }
};

/// What a finished run brings to its scoring.
struct RunResults {
    float playTime = 0;  ///< game seconds on the level clock
    int32_t stops = 0;
    float stopTime = 0;  ///< game seconds stopped
    int32_t highCombo = 0;
    std::vector<int32_t> combos;  ///< finished chains, longest first
    int32_t deaths = 0;
};

/// The scoring of one finish; the level's challenge results are already written into its record.
struct VictoryScore {
    int32_t score = 0;
    int32_t stars = 0;       ///< challenges met in this finish
    int32_t comboCoins = 0;  ///< coins of the chains
    std::array<int32_t, 3> objCoins{};
    std::array<bool, 3> challengeComplete{};
    std::array<int32_t, 3> challengeGotScore{-1, -1, -1};
    int32_t TotalCoins() const { return comboCoins + objCoins[0] + objCoins[1] + objCoins[2]; }
};

class VictoryControl : public engine::Component {
public:
    static inline engine::Event<LevelAsset&> OnLevelFinished;

    std::vector<ChallengeStruct> currentChallenges;
    engine::Ref<engine::widgets::Label> levelName;
    engine::Ref<engine::Object> Main;  ///< the victory screen's main panel
    engine::Ref<engine::Object> Veil;  ///< shown and hidden with Main, behind it
    engine::Ref<engine::Object> objectives;
    std::array<ChallengesPlaces, 3> Challenges;
    std::vector<std::shared_ptr<engine::render::Sprite>> ChallengeTypeSprite, ChallengeTypeSpriteCompleted;
    engine::Color colorComplete{1, 0.84f, 0.25f, 1}, colorDefault{1, 1, 1, 1};
    engine::Ref<engine::Object> starPanel;
    /// The empty sockets behind the stars; hidden with them where there is nothing to win.
    engine::Ref<engine::Object> starSlots;
    /// What takes the challenges' place where there is nothing to win: the tutorial's certificate.
    engine::Ref<engine::Object> tutorialPanel;
    std::array<engine::Ref<engine::Object>, 3> starsObjects;
    engine::Ref<engine::Object> hiScoreSprite;
    std::vector<engine::Ref<engine::widgets::Label>> counters;  ///< combos, coins, score
    LevelAsset* level = nullptr;
    const GameplayData* gameplayData = nullptr;
    engine::Ref<engine::widgets::Label> DeathCounterText;
    std::shared_ptr<engine::AudioClip> StarSound;
    float StarSoundPitchIncrement = 0.3f;
    float lesserCombosFontSizePercent = 70;
    std::array<engine::Ref<IncrementBannerScript>, 3> CoinBonus;
    std::array<int32_t, 3> objCoins{};
    std::array<bool, 3> challengeComplete{};
    std::array<int32_t, 3> challengeGotScore{-1, -1, -1};
    float VictoryAnimationTimeScale = 1.5f;
    engine::Ref<engine::widgets::Image> kingImage;
    std::vector<std::shared_ptr<engine::render::Sprite>> kingSprites;
    std::shared_ptr<SoundDatabase> kingSounds;
    int32_t totalCoinsFinal = 0;

    bool wasCompletedBefore() const { return wasCompletedBefore_; }
    /// The finish, scored from the run as the hub's knight, clock, tracker and combo counter hold it.
    void FinishLevel();
    /// The finish, scored from the results given.
    void FinishLevel(const RunResults& run);
    void VictoryScreen();
    void ResetScreen();
    void WinShare();

    /// Judges the three challenges and adds the combo score and the no-death bonus; writes the met
    /// challenges' results into the level's record (in memory).
    static VictoryScore ScoreRun(LevelAsset& level, const GameplayData& data, const RunResults& run);
    /// "12x" and the second and third chains in the smaller coloured part.
    static std::string ComboText(int32_t highCombo, const std::vector<int32_t>& sorted, float lesserPercent);
    /// The count of a row: "{0}/{1}s" for TIME, "{0}/{1}" for the others.
    static std::string CountText(ChallengeType type, int32_t value, int32_t goal);
    /// The challenge's caption, or one that says what its kind asks when content gave none.
    static std::string Caption(const ChallengeStruct& c);
    /// The victory screen's boast.
    std::string ShareText() const;

    static void Describe(engine::Type<VictoryControl>& t);

protected:
    void OnFirstRun() override;

private:
    engine::Routine Objectives();
    engine::Routine StarSoundRoutine(int star);
    int32_t Deaths() const;
    bool wasCompletedBefore_ = false;
    engine::RoutineHandle victoryScreenCall_;
};

class GameChallenges : public engine::Component {
public:
    std::array<ChallengesPlaces, 3> Challenges;
    std::vector<ChallengeStruct> currentChallenges;
    std::vector<std::shared_ptr<engine::render::Sprite>> ChallengeTypeSprite;
    engine::Ref<engine::Object> GameChallengesParent;
    /// Shown on the board instead of the rows where there are no challenges (the tutorial).
    engine::Ref<engine::Object> tutorialNote;

    void Refresh();
    void Activate(bool activate, bool viewProgress);

    static void Describe(engine::Type<GameChallenges>& t);

protected:
    void OnCreate() override;

private:
    bool tutorial_ = true;
};

class Fireworks : public engine::Component {
public:
    float MinSequenceTime = 0.1f;  ///< seconds between two rockets, at least
    float MaxSequenceTime = 1;
    std::vector<engine::Ref<engine::render::ParticleSystem>> FireworksList;

    void ActivateFireworks();

    static void Describe(engine::Type<Fireworks>& t);

private:
    engine::Routine Fire();
    engine::Routine SwitchOff(engine::Ref<engine::render::ParticleSystem> rocket);
    glm::vec3 KnightPosition() const;
};
