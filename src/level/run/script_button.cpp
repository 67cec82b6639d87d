/*
 * Runs a level attempt from the HUD: it readies the knight at the start, begins the run, pauses
 * and resumes it, returns him to a checkpoint after a death, and leaves for the next level or the
 * menu. Presses arrive through the operations registered in Describe, and work that must wait for
 * an ad, an answer or a frame goes on as a routine of this component. The neighbouring systems are
 * reached through the IngameManager instance. Three pieces of state tie the paths together:
 * respawnPaid_ limits a death to one respawn, paused_ and pausedScale_ carry the time scale across
 * a pause, and isRollingNextLevel marks a departure under way.
 */
#include "level/run/script_button.h"

#include <fmt/format.h>

#include <utility>

#include "core/analytics.h"
#include "core/character_database.h"
#include "core/extension_methods.h"
#include "core/gameplay_data.h"
#include "core/inventory_script.h"
#include "core/level_database.h"
#include "core/pref_keys.h"
#include "core/settings.h"
#include "core/sound_manager.h"
#include "core/world_database.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/rect_transform.h"
#include "level/hub/ingame_manager.h"
#include "level/hud/combo_counter.h"
#include "level/hud/death_panel.h"
#include "level/hud/king_control.h"
#include "level/hud/minimap.h"
#include "level/hud/power_ups.h"
#include "level/hud/victory_control.h"
#include "level/knight/knight_lines.h"
#include "level/knight/player_input.h"
#include "level/knight/player_script.h"
#include "level/run/checkpoints.h"
#include "menus/characters/character_change.h"
#include "menus/startup/load_script.h"
#include "services/ad_controller.h"
#include "services/ad_script.h"
#include "ui/pop_up.h"

namespace {

constexpr float kStartButtonDelay = 0.1f;  ///< game seconds after a reset before the run-start button shows
constexpr float kHintsFade = 3;            ///< game seconds over which the control hints fade

// Dereferences the instance unchecked, so callers need a live hub. InTutorial and RespawnWanted
// test the pointer themselves instead.
IngameManager& Hub() { return *IngameManager::Instance(); }

bool InTutorial() {
    IngameManager* hub = IngameManager::Instance();
    return hub && hub->isTutorial;
}

// An empty reference is skipped, so optional scene pieces can be passed without a test at the
// call.
void SetActive(const engine::Ref<engine::Object>& o, bool active) {
    if (engine::Object* p = o.Get()) p->SetActive(active);
}

// Switches the whole object that owns the component, not the component alone.
template <class C>
void SetObjectActive(const engine::Ref<C>& c, bool active) {
    if (C* p = c.Get()) p->object().SetActive(active);
}

// The flag turns over on the way: holding passes false to SetStartBool, releasing passes true.
void HoldDeathCountdown(bool hold) {
    if (auto* panel = Hub().DeathPanel.Get()) panel->SetStartBool(!hold);
}

// Makes the victory screen answer input again, for instance after a question over it was declined.
// A missing link in the chain leaves everything as it was.
void MakeVictoryInteractable() {
    if (auto* v = Hub().VictoryManager.Get())
        if (engine::Object* main = v->Main.Get())
            if (auto* group = main->Get<engine::widgets::CanvasGroup>()) group->interactable = true;
}

/// A question of the level's own, with the king on its left and what it is about on its right, so that
/// the parchment is not bare around its one line.
PopUp::Details Question(PopUp::Details d, const char* king, const char* about) {
    d.leftTopImg = engine::Assets::Load<engine::render::Sprite>(king);
    d.rightTopImg = engine::Assets::Load<engine::render::Sprite>(about);
    return d;
}

// A list too short for the index, or an empty slot in it, gives silence. PauseButton asks for clip
// 1 and ResetPause for clip 0.
void PlayRandomPitch(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, size_t index) {
    if (index >= clips.size() || !clips[index]) return;
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySingle(clips[index], true);
}

/// Waits, frame by frame, until an ad request has reported its closing with true.
engine::Routine WaitForAd(AdController::AdvertPlace place) {
    // The flag is shared with the callback, so a report that arrives after this routine was
    // stopped still writes to live memory. A true report made before CallAdvert returns ends the
    // wait without a frame passing.
    auto closed = std::make_shared<bool>(false);
    AdController::CallAdvert(place, [closed](bool ok) {
        if (ok) *closed = true;
    });
    while (!*closed) co_await engine::NextFrame{};
}

}  // namespace

void ScriptButton::Describe(engine::Type<ScriptButton>& t) {
    // The registered names are strings, so renaming a C++ member does not change them.
    // BackEnumerator, Reward and SetPriceText are public but not registered; this class calls them
    // itself.
    t.Field("SkipButton", &ScriptButton::SkipButton)
        .Field("pausePanels", &ScriptButton::pausePanels)
        .Field("pauseButton", &ScriptButton::pauseButton)
        .Field("CoinCheckText", &ScriptButton::CoinCheckText)
        .Field("jumpImage", &ScriptButton::jumpImage)
        .Field("stopImage", &ScriptButton::stopImage)
        .Field("startRunButton", &ScriptButton::startRunButton)
        .Field("pauseLevelName", &ScriptButton::pauseLevelName)
        .Field("afterPauseText", &ScriptButton::afterPauseText)
        .Field("charImage", &ScriptButton::charImage)
        .Field("charSprites", &ScriptButton::charSprites)
        .Field("Combo", &ScriptButton::Combo)
        .Field("InvertedPauseButtonPos", &ScriptButton::InvertedPauseButtonPos)
        .Field("InvertedComboCountPos", &ScriptButton::InvertedComboCountPos)
        .Field("jumpMeter", &ScriptButton::jumpMeter)
        .Operation("BeginRun", &ScriptButton::BeginRun)
        .Operation("PauseButton", &ScriptButton::PauseButton)
        .Operation("ResetPause", &ScriptButton::ResetPause)
        .Operation("AbsPause", &ScriptButton::AbsPause)
        .Operation("Back", &ScriptButton::Back)
        .Operation("BackWith", &ScriptButton::BackWith)
        .Operation("BackByShowLevelCamera", &ScriptButton::BackByShowLevelCamera)
        .Operation("SetButtonsAlpha", &ScriptButton::SetButtonsAlpha)
        .Operation("SetButtonsAlphaOff", &ScriptButton::SetButtonsAlphaOff)
        .Operation("SetControlButtons", &ScriptButton::SetControlButtons)
        .Operation("CoinCheckRespawn", &ScriptButton::CoinCheckRespawn)
        .Operation("VideoCheckRespawn", &ScriptButton::VideoCheckRespawn)
        .Operation("InvincibleCheckpointRespawn", &ScriptButton::InvincibleCheckpointRespawn)
        .Operation("CheckRespawn", &ScriptButton::CheckRespawn)
        .Operation("ReplayNoCheck", &ScriptButton::ReplayNoCheck)
        .Operation("SkipButtonMethod", &ScriptButton::SkipButtonMethod)
        .Operation("Next", &ScriptButton::Next)
        .Operation("ExitLevel", &ScriptButton::ExitLevel)
        .Operation("TelaDosMundos", &ScriptButton::TelaDosMundos)
        .Operation("RetryFromWin", &ScriptButton::RetryFromWin)
        .Operation("BackFromWin", &ScriptButton::BackFromWin);
}

// ---- Set-up ----

std::string ScriptButton::LevelTitle() {
    if (InTutorial()) return "Tutorial";
    const LevelAsset* level = WorldDatabase::CurrentLevel();
    // Chapters count 16 levels each: Id 3 in chapter 2 gives 3 + 16 * 2 = 35, shown as "Level 35",
    // or "Bonus Level 35" for a bonus. Without a level n is 0, and the return below comes before
    // the pointer is used.
    const int n = level ? level->Id() + 16 * level->ParentChapter() : 0;
    if (n < 1) return "Tutorial";
    return fmt::format("{}Level {}", level->IsBonus() ? "Bonus " : "", n);
}

// data must be available here, because the respawn price is read from it at once. The price is set
// before ShowPrice writes it to the label.
void ScriptButton::OnFirstRun() {
    data = GameplayDataInfo::Instance();
    CurrentCheckCoinCost = data->CoinStartCost;
    ShowPrice();
    player = Hub().Player;
    const LevelAsset* level = WorldDatabase::CurrentLevel();
    if (InTutorial() || (level && level->IsBonus())) SetActive(SkipButton, false);
    if (auto* label = pauseLevelName.Get()) label->SetText(LevelTitle());
    if (auto* image = charImage.Get()) {
        // The character's number is the index into charSprites, and 0 stands in when there is no
        // level. An index past the end keeps the sprite the image already has.
        const size_t character = level ? static_cast<size_t>(level->ParentCharacter()) : 0;
        if (character < charSprites.size()) image->SetSprite(charSprites[character]);
    }
    // A zero duration hides the two hint images at once. SetButtonsAlpha(false) alone would let
    // them fade over kHintsFade as the level opens.
    for (auto* hint : {jumpImage.Get(), stopImage.Get()})
        if (hint)
            if (auto* image = hint->Get<engine::widgets::Image>()) image->CrossFadeAlpha(0, 0, true);
    SetButtonsAlpha(false);
    if (Settings::InvertedControls()) SetControlButtons();
}

void ScriptButton::ShowPrice() {
    if (auto* text = CoinCheckText.Get()) text->SetText(std::to_string(CurrentCheckCoinCost));
}

// Showing is immediate, but hiding has two speeds: the children vanish at once while the two
// images fade over kHintsFade. Children are paired by index and the jump side sets the count, so
// with 2 jump and 3 stop children the third stop child is left alone. Without both hints nothing
// changes.
void ScriptButton::SetButtonsAlpha(bool on) {
    engine::Object* jump = jumpImage.Get();
    engine::Object* stop = stopImage.Get();
    if (!jump || !stop) return;
    const auto& jumpChildren = jump->Children();
    const auto& stopChildren = stop->Children();
    for (size_t i = 0; i < jumpChildren.size(); ++i) {
        jumpChildren[i]->SetActive(on);
        if (i < stopChildren.size()) stopChildren[i]->SetActive(on);
    }
    for (auto* o : {jump, stop})
        if (auto* image = o->Get<engine::widgets::Image>())
            image->CrossFadeAlpha(on ? 1.0f : 0.0f, on ? 0 : kHintsFade, false);
}

void ScriptButton::SetButtonsAlphaOff() { SetButtonsAlpha(false); }

// This is a toggle, not a setter: a second call trades the places back. OnFirstRun therefore calls
// it only when the inverted layout is wanted.
void ScriptButton::SetControlButtons() {
    const auto swap = [](engine::Object* a, engine::Object* b) {
        if (!a || !b) return;
        // Interface pieces trade their anchoring, which the layout keeps, rather than their places of
        // the moment, which it recomputes (and which are not yet laid out when a level starts).
        auto* ra = a->Get<engine::widgets::RectTransform>();
        auto* rb = b->Get<engine::widgets::RectTransform>();
        if (ra && rb) {
            std::swap(ra->anchorMin, rb->anchorMin);
            std::swap(ra->anchorMax, rb->anchorMax);
            std::swap(ra->pivot, rb->pivot);
            std::swap(ra->anchoredPosition, rb->anchoredPosition);
            return;
        }
        // Reached when either piece lacks a RectTransform. The positions are local, each relative
        // to its own parent, so the places really trade only if both parents frame them alike.
        const glm::vec3 pa = a->transform().LocalPosition();
        a->transform().SetLocalPosition(b->transform().LocalPosition());
        b->transform().SetLocalPosition(pa);
    };
    // Flipped before the meter is told, so the meter receives the new state: -1 for mirrored, 1
    // for normal.
    mirrored_ = !mirrored_;
    if (auto* meter = jumpMeter.Get()) meter->InvertBack(mirrored_ ? -1 : 1);
    swap(pauseButton.Get(), InvertedPauseButtonPos.Get());
    swap(Combo.Get(), InvertedComboCountPos.Get());
    swap(jumpImage.Get(), stopImage.Get());
    if (engine::Object* jump = jumpImage.Get()) {
        const float x = jump->transform().LocalScale().x;
        if (auto* label = jump->GetInChildren<engine::widgets::Label>(true))
            label->transform().SetLocalScale({x, 1, 0});
        jump->transform().SetLocalScale({-x, 1, 0});
    }
    if (engine::Object* stop = stopImage.Get()) {
        const float x = stop->transform().LocalScale().x;
        stop->transform().SetLocalScale({-x, 1, 0});
        // Runs after the flip and copies the stop hint's new scale. For a label directly beneath
        // it the two signs cancel: with x = 1 both become -1, and their product of 1 keeps the
        // text readable.
        if (auto* label = stop->GetInChildren<engine::widgets::Label>(true))
            label->transform().SetLocalScale(stop->transform().LocalScale());
    }
}

// ---- The ready sequence and the run ----

void ScriptButton::ShowStartRunButtonLater() {
    // Marks the short wait for the button. A pause that stops the routines in that time reads this
    // flag and shows the button itself.
    startButtonPending_ = true;
    ExtensionMethods::Invoke(
        *this,
        [this] {
            startButtonPending_ = false;
            SetActive(startRunButton, true);
        },
        kStartButtonDelay);
}

void ScriptButton::Back() { StartRoutine(BackEnumerator(false)); }

// The pause is closed first, because the delay of the run-start button counts game seconds and
// would not pass at a time scale of 0.
void ScriptButton::BackWith(bool countDown) {
    ResetPause(countDown);
    StartRoutine(BackEnumerator(false));
}

void ScriptButton::BackByShowLevelCamera() { StartRoutine(BackEnumerator(true)); }

// Prepares a fresh attempt from the start of the level. An ad comes first, except in the tutorial,
// for a universal id of 1 or less, or when ByShowLevelCamera is true; until it closes, nothing
// below has happened. The knight is left waiting, and BeginRun sets him going. player and data
// must be set.
engine::Routine ScriptButton::BackEnumerator(bool ByShowLevelCamera) {
    if (!ByShowLevelCamera && !InTutorial() && WorldDatabase::CurrentLevelUniversalId() > 1)
        co_await WaitForAd(AdController::AdvertPlace::Gameplay);
    IngameManager& hub = Hub();
    respawnPaid_ = false;
    // Every power-up may be used again before the board opens, so that it opens with them usable.
    if (auto* p = hub.PowerUpManager.Get()) {
        p->ResetAlreadyUsedAll();
        p->SetBoardPanel(true);
    }
    // A full restart puts the respawn price back to its start; a return to a checkpoint keeps the
    // raised one.
    CurrentCheckCoinCost = data->CoinStartCost;
    ShowPrice();
    player->ResetToStart();
    ShowStartRunButtonLater();
    if (auto* panel = hub.DeathPanel.Get()) panel->DeathReset();
    if (auto* clock = hub.Clock.Get())
        if (auto* text = clock->ClockText.Get()) text->SetText("0s");
    SetObjectActive(hub.MinimapManager, false);
    if (auto* p = hub.PowerUpManager.Get()) {
        SetActive(p->PowerUpsBoard, true);
        p->ResetAlreadyUsedAll();
    }
    if (auto* king = hub.KingManager.Get()) king->HideKing();
    SetActive(pauseButton, true);
    // Raised last, so listeners find the knight, the panels and the price already reset. Only the
    // run-start button is still to come, after its delay.
    BackFromDeath.Raise();
}

// Ends the waiting state that BackEnumerator or a checkpoint return set up: the board closes, the
// map appears, the clock is released and the knight gets his controls back. player is used
// unchecked.
void ScriptButton::BeginRun() {
    IngameManager& hub = Hub();
    SetActive(startRunButton, false);
    SetObjectActive(hub.MinimapManager, true);
    if (auto* p = hub.PowerUpManager.Get()) {
        p->SetBoardPanel(false);
        p->ResetAllButtonsToPlace();
    }
    if (auto* clock = hub.Clock.Get()) clock->ControlTime = true;
    SetButtonsAlpha(true);
    // The constant serves twice: the hints stay fully visible for 3 game seconds, then
    // SetButtonsAlphaOff starts a fade of 3 more, so the images are gone about 6 game seconds
    // after the start.
    ExtensionMethods::Invoke(
        *this, [this] { SetButtonsAlphaOff(); }, kHintsFade);
    PlayerScript& knight = *player;
    knight.ControlEnabled = true;
    // A Teleport leaves him held stopped; the run goes on unless a finger still holds the stop half,
    // which the input applies again on its next frame.
    if (auto* input = hub.PlayerInput.Get()) {
        input->SetIsStoping(false);
        input->object().SetActive(true);
    }
    if (auto* lines = knight.KnightLines.Get()) lines->PlaySound(KnightLines::SoundTrigger::GO, true);
}

// ---- Pause ----

void ScriptButton::PauseButton(bool countDown) {
    // One button both pauses and resumes, and the sign of controlBackGround decides: +1 turns to
    // -1 and pauses, -1 turns to +1 and resumes. Control is taken away in both cases, and
    // ResetPause gives it back only when a run really continues.
    IngameManager& hub = Hub();
    if (auto* king = hub.KingManager.Get()) king->HideKing();
    if (auto* knight = player.Get()) knight->ControlEnabled = false;
    const int before = controlBackGround;
    controlBackGround = -controlBackGround;
    if (before == -1) {
        ResetPause(countDown);
        SetActive(pauseButton, true);
        return;
    }
    // With countDown false, a pausing press ends here: the sign has turned and control is off, but
    // time runs on and no panel opens.
    if (!countDown) return;
    if (auto* board = hub.ChallangesManager.Get()) {
        SetActive(board->GameChallengesParent, true);
        board->Refresh();
    }
    SetObjectActive(hub.MinimapManager, false);
    SetActive(Combo, false);
    if (data) PlayRandomPitch(data->audio, 1);
    // A resume countdown still in progress would write the time scale on its next frame and undo
    // the zero set below, so it has to end first.
    StopAllRoutines();
    // A pause never loses the run-start button that a ready sequence had scheduled.
    if (startButtonPending_) {
        startButtonPending_ = false;
        SetActive(startRunButton, true);
    }
    // Nor a running Slow: the resume comes back to the scale found here.
    if (!paused_) pausedScale_ = engine::Time::TimeScale() > 0 ? engine::Time::TimeScale() : pausedScale_;
    // From here on a repeated pause, such as AbsPause(true) over an open pause screen, leaves the
    // saved scale alone: a stored 0.5 stays 0.5 until ResetPause uses it.
    paused_ = true;
    engine::Time::SetTimeScale(0);
    // Opens the first two panels at most, while ResetPause closes the whole list.
    for (size_t i = 0; i < pausePanels.size() && i < 2; ++i) SetActive(pausePanels[i], true);
    // A countdown stopped above had no chance to hide its own text.
    if (auto* text = afterPauseText.Get()) text->object().SetActive(false);
}

// Closes the pause screen and picks the way back. A living knight in the middle of an unfinished
// run gets the slow countdown if countDown asks for it; otherwise the time scale returns at once
// and control stays as it is.
void ScriptButton::ResetPause(bool countDown) {
    IngameManager& hub = Hub();
    if (auto* board = hub.ChallangesManager.Get()) SetActive(board->GameChallengesParent, false);
    if (data) PlayRandomPitch(data->audio, 0);
    if (auto* combo = hub.ComboManager.Get(); combo && combo->CurrentCombo() > 1) SetActive(Combo, true);
    for (auto& panel : pausePanels) SetActive(panel, false);
    // The visible run-start button is the sign that the attempt has not begun. With no such button
    // assigned, the run counts as under way.
    const bool runUnderWay = !(startRunButton && startRunButton->ActiveSelf());
    // Without a pause the present scale is kept, so calling this on a running game does not change
    // its speed. A result of 0 is replaced by 1 below, or the game would stay frozen.
    const float resumeTo = paused_ ? pausedScale_ : engine::Time::TimeScale();
    paused_ = false;
    if (countDown && runUnderWay && player && !player->WinGame() && !player->IsDead()) {
        // Clock and controls come back before the count ends, so the knight can already be steered
        // while time is still speeding up.
        if (auto* clock = hub.Clock.Get()) clock->ControlTime = true;
        player->ControlEnabled = true;
        SetObjectActive(hub.MinimapManager, true);
        StartRoutine(ResumeCountdown(resumeTo > 0 ? resumeTo : 1));
        return;
    }
    engine::Time::SetTimeScale(resumeTo > 0 ? resumeTo : 1);
    // After any resume the next press pauses, also after a restart from the pause screen.
    controlBackGround = 1;
}

// Brings time back gradually and shows 3, 2, 1 and GO! on the way. For a target of 0.5 the scale
// starts at 0.05 and ends at exactly 0.5.
engine::Routine ScriptButton::ResumeCountdown(float target) {
    engine::widgets::Label* text = afterPauseText.Get();
    if (text) text->object().SetActive(true);
    // The count runs on a 0.1-to-1 ramp, scaled to the time scale it resumes to.
    float u = 0.1f;
    engine::Time::SetTimeScale(u * target);
    for (;;) {
        // The label is fetched again after each wait, since it may have gone in the meantime.
        // Checking u only on the following frame leaves "GO!" up for one more frame after the ramp
        // is full.
        co_await engine::NextFrame{};
        if (u >= 1) {
            engine::Time::SetTimeScale(target);
            if ((text = afterPauseText.Get())) text->object().SetActive(false);
            co_return;
        }
        // Growth is slow at first, then quicker: at 60 frames a second the first step adds 1.15 *
        // 0.0025, about 0.003. Aiming at 1.25 lets u pass 1 instead of creeping towards it, which
        // takes about two real seconds. Unscaled time is needed, because the scale being raised
        // would otherwise slow its own ramp.
        u = u + (1.25f - u) * std::min(1.0f, 1.5f * engine::Time::UnscaledDeltaTime() * u);
        engine::Time::SetTimeScale(std::min(u, 1.0f) * target);
        if ((text = afterPauseText.Get())) text->SetText(u >= 0.75f ? "GO!" : u >= 0.5f ? "1" : u >= 0.25f ? "2" : "3");
    }
}

// Forces the direction whatever the toggle says: true sets +1 and so pauses, false sets -1 and so
// resumes. The pause button is hidden after the call because the resuming branch has just shown
// it.
void ScriptButton::AbsPause(bool way) {
    controlBackGround = way ? 1 : -1;
    PauseButton(true);
    SetActive(pauseButton, false);
    if (auto* king = Hub().KingManager.Get()) king->HideKing();
}

// Losing focus only puts the power-up buttons back in place. The pause comes when focus returns,
// and only if the knight was under control and no next level is on its way.
void ScriptButton::OnApplicationFocus(bool focused) {
    if (!focused) {
        if (auto* p = Hub().PowerUpManager.Get()) p->ResetAllButtonsToPlace();
        return;
    }
    if (player && player->ControlEnabled && !isRollingNextLevel) AbsPause(true);
}

void ScriptButton::OnApplicationPause(bool paused) {
    if (paused) return;
    // A departure interrupted by the suspension is started over with the same skip choice. Its
    // credit is spent after the last wait, so a process stopped while waiting has not paid yet.
    if (isRollingNextLevel) {
        StopRoutine(nextLevelProcess);
        nextLevelProcess = StartRoutine(NextLevelProcess(nextBySkip_));
        return;
    }
    // When the focus callback has already paused, ControlEnabled is false and this second notice
    // does nothing.
    if (player && player->ControlEnabled) AbsPause(true);
    if (auto* v = Hub().VictoryManager.Get())
        if (v->Main && v->Main->ActiveInHierarchy()) MakeVictoryInteractable();
}

// ---- Respawns ----

engine::Routine ScriptButton::CheckRespawnEnumerator() {
    // Unlike BackEnumerator this keeps the raised price, renews only three power-ups and does not
    // raise BackFromDeath. Its callers do not wait for it, so CheckReturn can reach listeners
    // while the ad is still open.
    if (!InTutorial() && WorldDatabase::CurrentLevelUniversalId() > 1)
        co_await WaitForAd(AdController::AdvertPlace::Gameplay);
    IngameManager& hub = Hub();
    if (auto* p = hub.PowerUpManager.Get()) {
        p->ResetAlreadUsed(PowerUp::Fast);
        p->ResetAlreadUsed(PowerUp::Shield);
        p->ResetAlreadUsed(PowerUp::Slow);
        p->SetBoardPanel(true);
    }
    player->ResetToCheckpoint();
    ShowStartRunButtonLater();
    SetActive(pauseButton, true);
    if (auto* panel = hub.DeathPanel.Get()) panel->DeathReset();
    // Cleared only at the end: presses made during the ad still find the respawn taken, and the
    // next death can pay anew.
    respawnPaid_ = false;
}

// Claims the respawn but charges nothing; the caller spends the coins or the credit once this
// returns true.
bool ScriptButton::PayRespawn() {
    // From the payment on, the countdown is held and further presses spend nothing: neither while the
    // respawn waits for its ad nor once he stands again.
    if (respawnPaid_ || !RespawnWanted()) return false;
    respawnPaid_ = true;
    HoldDeathCountdown(true);
    return true;
}

void ScriptButton::SetPriceText() {
    // With a start cost of 10 and an increment of 5, successive respawns cost 10, 15 and 20, until
    // a full restart returns to 10.
    CurrentCheckCoinCost += data->CoinCostIncrement;
    ShowPrice();
}

bool ScriptButton::RespawnWanted() const {
    // The tutorial's checkpoint return serves a knight who is not dead, since he cannot die there; and
    // there is nowhere to return to before a checkpoint is reached.
    IngameManager* hub = IngameManager::Instance();
    const bool reached = hub && hub->CheckPoints && hub->CheckPoints->CurrentCheckpoint() != glm::vec2(0);
    return reached && (InTutorial() || (player && player->IsDead()));
}

// The test made by PayRespawn is repeated up front, so that a press with nothing to buy does not
// raise the coin alert.
void ScriptButton::CoinCheckRespawn() {
    if (respawnPaid_ || !RespawnWanted()) return;
    if (InventoryScript::Coin() < CurrentCheckCoinCost) {
        PopUp::Display(PopUp::Create("Coin Alert!", "Not enough coins", {}));
        return;
    }
    PayRespawn();
    // The coins go before SetPriceText raises the price; the other way round this respawn would be
    // charged at the next one's rate.
    InventoryScript::UseCoin(CurrentCheckCoinCost);
    SetPriceText();
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayBuy();
    StartRoutine(CheckRespawnEnumerator());
    CheckReturn.Raise();
    Analytics::StageEvent(WorldDatabase::CurrentLevel(), Analytics::StageEventType::CheckCredit, std::string("c"));
}

// Does not look at the number of credits: callers must have found at least one.
void ScriptButton::SpendCreditAndRespawn() {
    if (!PayRespawn()) return;
    InventoryScript::UseCheckpoint();
    StartRoutine(CheckRespawnEnumerator());
    CheckReturn.Raise();
    Analytics::StageEvent(WorldDatabase::CurrentLevel(), Analytics::StageEventType::CheckCredit, std::string("v"));
}

void ScriptButton::VideoCheckRespawn() {
    if (respawnPaid_ || !RespawnWanted()) return;
    if (InventoryScript::Checkpoint() <= 0) {
        // The countdown stands still while the video plays, yet nothing is claimed. Reward claims
        // the respawn if the video earns it; the other callback lets the countdown go on.
        HoldDeathCountdown(true);
        AdScript::Instance().ShowRewardVideo([this] { Reward(); }, [] { HoldDeathCountdown(false); });
        return;
    }
    SpendCreditAndRespawn();
}

// Free in the tutorial. Elsewhere it needs a stored credit, and without one the press does
// nothing, not even offer a video.
void ScriptButton::InvincibleCheckpointRespawn() {
    if (respawnPaid_ || !RespawnWanted()) return;
    if (InTutorial()) {
        if (!PayRespawn()) return;
        // The tutorial's knight is not dead, so he could still be steered during the return;
        // BeginRun hands control back.
        player->ControlEnabled = false;
        StartRoutine(CheckRespawnEnumerator());
        CheckReturn.Raise();
        return;
    }
    if (InventoryScript::Checkpoint() >= 1) SpendCreditAndRespawn();
}

// The need for a respawn is tested again, because things may have changed during the video. If it
// is no longer wanted, nothing is granted.
void ScriptButton::Reward() {
    if (!PayRespawn()) return;
    InventoryScript::UpAdCheckpoint(1, true);
    StartRoutine(CheckRespawnEnumerator());
    CheckReturn.Raise();
    Analytics::StageEvent(WorldDatabase::CurrentLevel(), Analytics::StageEventType::CheckCredit, std::string("v"));
}

// Asks neither for a death nor for a reached checkpoint and takes no payment; it only refuses
// while another respawn is in progress.
void ScriptButton::CheckRespawn() {
    if (respawnPaid_) return;
    respawnPaid_ = true;
    StartRoutine(CheckRespawnEnumerator());
}

// ---- Restart, skip, exit, replay ----

void ScriptButton::ReplayNoCheck() {
    // The tutorial is loaded anew, while a level is reset in place. BackWith gets false so that
    // the old run does not resume with a countdown just before it is reset.
    PopUp::Display(Question(PopUp::Create("Restart Level", "Do you want to restart level?", {PopUp::PositiveBtn([this] {
                                              if (InTutorial())
                                                  LoadScript::LoadTutorial();
                                              else
                                                  BackWith(false);
                                          })}),
                            "sprites/king_stop_2.png", "sprites/icon_replay_disc.png"));
}

// The death countdown is held while the question is open. Declining releases it, and accepting
// leaves that to Next, which releases it if no skip credit is left.
void ScriptButton::SkipButtonMethod() {
    HoldDeathCountdown(true);
    PopUp::Display(Question(PopUp::Create("Skip Level", "Do you want to skip current level?",
                                          {PopUp::PositiveBtn([this] { Next(true); }),
                                           PopUp::NegativeBtn([] { HoldDeathCountdown(false); })}),
                            "sprites/king_stop_1.png", "sprites/icon_skip.png"));
}

void ScriptButton::Next(bool bySkip) {
    const LevelAsset* level = WorldDatabase::CurrentLevel();
    // These cases have nothing to move on to: with 20 assets, Id 19 still goes on, while Id 20
    // leaves for the menu. No skip credit is asked for here.
    if (InTutorial() || !level || level->Id() == 0 || level->Id() >= LevelDatabase::GetAssetCount()) {
        LoadScript::LoadMundo();
        return;
    }
    // The level is already on its way out: a second press adds nothing (and spends no second credit).
    if (isRollingNextLevel) return;
    if (bySkip) {
        // Only an early test that spends nothing; NextLevelProcess takes the credit just before
        // loading.
        if (InventoryScript::SkipStage() < 1) {
            HoldDeathCountdown(false);
            return;
        }
    }
    StopRoutine(nextLevelProcess);
    nextBySkip_ = bySkip;
    nextLevelProcess = StartRoutine(NextLevelProcess(bySkip));
}

engine::Routine ScriptButton::NextLevelProcess(bool bySkip) {
    // Set before the first wait, so further presses of Next and the focus pause stay out. Only the
    // exit for a missing credit clears it, since there the level goes on; the other exits lead out
    // of the level.
    isRollingNextLevel = true;
    LevelAsset* current = WorldDatabase::CurrentLevel();
    if (current && !current->IsBonus()) {
        LevelAsset* bonus = WorldDatabase::PeekNextBonus();
        VictoryControl* victory = Hub().VictoryManager.Get();
        const bool completedBefore = victory && victory->wasCompletedBefore();
        if (bonus && !completedBefore && bonus->CanBePlayed() && !bonus->IsUnlocked() &&
            !PrefKeys::EnteredBonusTutorial()) {
            // Remembered before the wait, so a process started over by OnApplicationPause does not
            // announce the bonus again.
            PrefKeys::SetEnteredBonusTutorial(true);
            auto ok = std::make_shared<bool>(false);
            PopUp::Display(PopUp::Create("BONUS LEVEL unlocked!",
                                         "You unlocked a BONUS LEVEL! To play it, select it in the MENU.",
                                         {PopUp::OkButton([ok] { *ok = true; }), PopUp::EmptyButton()}));
            while (!*ok) co_await engine::NextFrame{};
        }
    }
    LevelAsset* next = WorldDatabase::PeekNextLevel();
    if (!next) {
        LoadScript::LoadMundo();
        co_return;
    }
    // The defaults let an ordinary next level pass. Only when the next one is a bonus does
    // PeekNext choose a replacement and fill in the three answers.
    bool canBePlayed = true, hasStars = true, hasCharacter = true;
    if (next->IsBonus()) next = WorldDatabaseExtensions::PeekNext(*next, canBePlayed, hasStars, hasCharacter);
    if (!next || !canBePlayed) {
        LoadScript::LoadMundo();
        co_return;
    }
    if (!hasStars) {
        PopUp::Display(PopUp::Create("Not enough STARS",
                                     "You do not have enough STARS to play the next levels of this character.",
                                     {PopUp::OkButton([] { LoadScript::LoadMundo(); }), PopUp::EmptyButton()}));
        co_return;
    }
    if (!hasCharacter) {
        const std::string name = ExtensionMethods::SepareteCamel(CharacterName(next->RequiredCharacter()));
        PopUp::Display(PopUp::Create(
            "Wrong Character",
            fmt::format("In order to play the next level you need to get {}. Plase check the store.", name),
            {PopUp::OkButton([] { LoadScript::LoadMundo(); }), PopUp::EmptyButton()}));
        co_return;
    }
    // The player is asked to change character only where the requirement differs from that of the
    // asset one Id earlier. With no such asset, the question is skipped.
    const LevelAsset* previous = LevelDatabase::GetAsset(next->Id() - 1);
    if (previous && next->RequiredCharacter() != previous->RequiredCharacter()) {
        bool switched = false;
        co_await CharacterChange::ChageCharacterToNeeded(next->RequiredCharacter(),
                                                         [&switched](bool answer) { switched = answer; });
        if (!switched) {
            LoadScript::LoadMundo();
            co_return;
        }
    }
    co_await WaitForAd(AdController::AdvertPlace::Loading);
    // A negative index means the scene cannot be loaded. It is tested before the credit is spent
    // and before the current level changes.
    if (engine::World::Current().BuildIndexOf(next->Scene().name()) < 0) {
        engine::Error("the next level '{}' is not in the build", next->Scene().name());
        LoadScript::LoadMundo();
        co_return;
    }
    // A skip costs its credit only now that the next level really loads.
    if (bySkip) {
        // Read again, because the pop-ups and the ad since the test in Next left time for the
        // count to change.
        if (InventoryScript::SkipStage() < 1) {
            HoldDeathCountdown(false);
            isRollingNextLevel = false;
            co_return;
        }
        InventoryScript::DecreasceSkipStage(1);
    }
    WorldDatabase::SetCurrentLevel(next);
    LoadScript::LoadLevel(*next);
}

// The question does not hold up this method: the used checkpoints are reported as it opens,
// whichever answer follows.
void ScriptButton::ExitLevel() {
    HoldDeathCountdown(true);
    PopUp::Display(PopUp::Create("Exit Level", "Do you want to exit the level?",
                                 {PopUp::PositiveBtn([this] { TelaDosMundos(); }), PopUp::NegativeBtn([] {
                                      HoldDeathCountdown(false);
                                      MakeVictoryInteractable();
                                  })}));
    if (auto* checks = Hub().CheckPoints.Get())
        Analytics::StageEvent(WorldDatabase::CurrentLevel(), Analytics::StageEventType::ChecksUsed,
                              checks->ConvertChecks());
}

void ScriptButton::TelaDosMundos() {
    if (auto* knight = player.Get()) knight->SetIsDead(false);
    // The exit may come from a paused game, and the scale of 0 would otherwise go along to the
    // next screen.
    engine::Time::SetTimeScale(1);
    LoadScript::LoadMundo();
    object().SetActive(false);
}

void ScriptButton::RetryFromWin() {
    PopUp::Display(Question(PopUp::Create("Restart Level", "Do you want to play this level again?",
                                          {PopUp::PositiveBtn([this] { BackFromWin(); }),
                                           PopUp::NegativeBtn([] { MakeVictoryInteractable(); })}),
                            "sprites/king_victory_2.png", "sprites/icon_replay_disc.png"));
}

void ScriptButton::BackFromWin() {
    if (InTutorial()) {
        LoadScript::LoadTutorial();
        return;
    }
    // The routine may still be waiting for its ad while the lines below clear away the finished
    // win, so neither part may rely on the other being done. WinReturn, too, can come before the
    // knight stands at the start.
    StartRoutine(BackEnumerator(false));
    IngameManager& hub = Hub();
    if (auto* v = hub.VictoryManager.Get()) v->ResetScreen();
    MakeVictoryInteractable();
    if (auto* map = hub.MinimapManager.Get()) map->ResetMap();
    // The tombs of the finished attempts go from the level as they go from the map.
    if (auto* graves = hub.GraveyardManager.Get()) graves->ResetGraveyard();
    if (auto* tracker = hub.CheckTracker.Get()) tracker->FullReset();
    if (auto* p = hub.PowerUpManager.Get()) p->ResetAlreadyUsedAll();
    // Grows by one for each replay from the victory screen, so what is added here is a count, not
    // a duration.
    PrefKeys::SetTotalTimePlayed(PrefKeys::TotalTimePlayed() + 1);
    WinReturn.Raise();
}
