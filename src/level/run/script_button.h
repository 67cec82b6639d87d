#pragma once
// The HUD and the level's flow: the ready sequence before each attempt, the run start, the pause with
// its resume countdown, the respawns after a death, the restart, skip, exit, replay and next level.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

class GameplayData;
class JumpHeightMeter;
class PlayerScript;

class ScriptButton : public engine::Component {
public:
    static inline engine::Event<> WinReturn, CheckReturn, BackFromDeath;

    engine::Ref<engine::Object> SkipButton;
    engine::RoutineHandle nextLevelProcess;
    bool isRollingNextLevel = false;
    const GameplayData* data = nullptr;
    std::vector<engine::Ref<engine::Object>> pausePanels;
    int controlBackGround = 1;  ///< +1: the next pause press pauses; -1: it resumes
    engine::Ref<engine::Object> pauseButton;
    int CurrentCheckCoinCost = 0;
    engine::Ref<PlayerScript> player;
    engine::Ref<engine::widgets::Label> CoinCheckText;
    engine::Ref<engine::Object> jumpImage, stopImage;
    engine::Ref<engine::Object> startRunButton;
    engine::Ref<engine::widgets::Label> pauseLevelName;
    engine::Ref<engine::widgets::Label> afterPauseText;
    engine::Ref<engine::widgets::Image> charImage;
    std::vector<std::shared_ptr<engine::render::Sprite>> charSprites;
    engine::Ref<engine::Object> Combo;
    engine::Ref<engine::Object> InvertedPauseButtonPos, InvertedComboCountPos;
    /// The jump meter, whose background turns with the mirrored layout.
    engine::Ref<JumpHeightMeter> jumpMeter;

    // Run start, pause and resume.
    void BeginRun();
    void PauseButton(bool countDown);
    void ResetPause(bool countDown);
    void AbsPause(bool way);
    void Back();
    void BackWith(bool countDown);
    void BackByShowLevelCamera();
    engine::Routine BackEnumerator(bool ByShowLevelCamera);
    void SetButtonsAlpha(bool on);
    void SetButtonsAlphaOff();
    void SetControlButtons();

    // Respawn, skip, exit and next level.
    void CoinCheckRespawn();
    void VideoCheckRespawn();
    void InvincibleCheckpointRespawn();
    void Reward();
    void CheckRespawn();
    void SetPriceText();
    void ReplayNoCheck();
    void SkipButtonMethod();
    void Next(bool bySkip);
    void ExitLevel();
    void TelaDosMundos();
    void RetryFromWin();
    void BackFromWin();

    static void Describe(engine::Type<ScriptButton>& t);

protected:
    void OnFirstRun() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine CheckRespawnEnumerator();
    /// Leaves forward; a skip spends its credit only when the next level really loads.
    engine::Routine NextLevelProcess(bool bySkip);
    engine::Routine ResumeCountdown(float target);
    void ShowStartRunButtonLater();
    void ShowPrice();
    /// True for the first payment of a death's respawn; it holds the death countdown.
    bool PayRespawn();
    /// A death waits for its respawn (or the tutorial asks for one).
    bool RespawnWanted() const;
    void SpendCreditAndRespawn();
    static std::string LevelTitle();

    bool startButtonPending_ = false;
    bool respawnPaid_ = false;
    bool paused_ = false;
    float pausedScale_ = 1;
    bool nextBySkip_ = false;
    bool mirrored_ = false;
};
