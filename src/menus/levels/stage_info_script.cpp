/*
 * Fills and drives the window shown for one level, in a normal layout with score, stars and
 * challenges or in a locked layout with a message. Both layouts start with SetIsOpen, which drops
 * the previous play listener and any request still running. Play starts GoLevel, which passes
 * through the scene, character and advert checks before it loads the level. The arrows hand over
 * to the hub, and Close undoes the input block and clears what was shown.
 */
#include "menus/levels/stage_info_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "core/extension_methods.h"
#include "core/level_asset.h"
#include "core/world_database.h"
#include "engine/scene/scene.h"
#include "menus/characters/character_change.h"
#include "menus/levels/level_script.h"
#include "menus/map/world_move.h"
#include "menus/startup/load_script.h"
#include "services/ad_controller.h"
#include "services/ad_script.h"
#include "ui/animations.h"
#include "ui/menu_input.h"
#include "ui/pop_up.h"
#include "ui/stop_interaction_update.h"
#include "ui/transform_animation.h"

namespace {
constexpr engine::Color kMet{1.0f, 0.86f, 0.25f, 1};  // a challenge already met reads in yellow
constexpr engine::Color kNotMet = engine::Color::White();
constexpr int32_t kLevelsPerChapter = 16;
constexpr int32_t kLockedBadge = 4;
const char* const kKindNames[] = {"TIME", "STOP", "COMBO", "BEAT"};

/// The template with x for its first capital X and the goal for its first capital Y.
std::string FillAmount(std::string text, int32_t x, int32_t goal) {
    if (size_t at = text.find('X'); at != std::string::npos) text.replace(at, 1, std::to_string(x));
    if (size_t at = text.find('Y'); at != std::string::npos) text.replace(at, 1, std::to_string(goal));
    return text;
}

void Show(const engine::Ref<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}
template <class T>
void ShowObject(const engine::Ref<T>& c, bool on) {
    if (c) c->object().SetActive(on);
}
}  // namespace

void StageInfoScript::ChallengeGroups::Describe(engine::Type<ChallengeGroups>& t) {
    t.Field("_name", &ChallengeGroups::_name);
    t.Field("_icon", &ChallengeGroups::_icon);
    t.Field("_sign", &ChallengeGroups::_sign);
    t.Field("_amount", &ChallengeGroups::_amount);
}

void StageInfoScript::StarChallenges::Describe(engine::Type<StarChallenges>& t) {
    t.Field("_challengeName", &StarChallenges::_challengeName);
    t.Field("_amountConfig", &StarChallenges::_amountConfig);
    t.Field("_challengeIcon", &StarChallenges::_challengeIcon);
    t.Field("_challengeIconComplete", &StarChallenges::_challengeIconComplete);
    t.Field("_challengeSign", &StarChallenges::_challengeSign);
    t.Field("_challengeSignNumber", &StarChallenges::_challengeSignNumber);
}

void StageInfoScript::Describe(engine::Type<StageInfoScript>& t) {
    t.Field("stageInfoWindow", &StageInfoScript::stageInfoWindow);
    t.Field("stopInteraction", &StageInfoScript::stopInteraction);
    t.Field("stageIcon", &StageInfoScript::stageIcon);
    t.Field("stageNumber", &StageInfoScript::stageNumber);
    t.Field("highScore", &StageInfoScript::highScore);
    t.Field("deathCount", &StageInfoScript::deathCount);
    t.Field("highScoreRegion", &StageInfoScript::highScoreRegion);
    t.Field("deathCountRegion", &StageInfoScript::deathCountRegion);
    t.Field("challengesRegion", &StageInfoScript::challengesRegion);
    t.Field("bonusTab", &StageInfoScript::bonusTab);
    t.Field("characters", &StageInfoScript::characters);
    t.Field("starImages", &StageInfoScript::starImages);
    t.Field("starChallenges", &StageInfoScript::starChallenges);
    t.Field("challengeGroups", &StageInfoScript::challengeGroups);
    t.Field("playBtn", &StageInfoScript::playBtn);
    t.Field("backBtn", &StageInfoScript::backBtn);
    t.Field("prevBtn", &StageInfoScript::prevBtn);
    t.Field("nextBtn", &StageInfoScript::nextBtn);
    t.Field("lockedBoard", &StageInfoScript::lockedBoard);
    t.Field("lockedText", &StageInfoScript::lockedText);
    t.Field("videoAdGetLife", &StageInfoScript::videoAdGetLife);
    t.Field("Icons", &StageInfoScript::Icons);
    t.Field("OnOpenWindow", &StageInfoScript::OnOpenWindow);
    t.Field("OnCloseWindow", &StageInfoScript::OnCloseWindow);
    t.Operation("Close", &StageInfoScript::Close);
    t.Operation("StopGoLevel", &StageInfoScript::StopGoLevel);
    t.Operation("PreviousLevel", &StageInfoScript::PreviousLevel);
    t.Operation("NextLevel", &StageInfoScript::NextLevel);
}

// Looks the window up in the current world when no reference is held, so it can be asked for
// before the window's own OnCreate; the result is null when the world has none.
StageInfoScript* StageInfoScript::Instance() {
    if (!instance) instance = engine::World::Current().FindOfType<StageInfoScript>();
    return instance.Get();
}

void StageInfoScript::OnCreate() {
    // Closed from the start, before anything can open it.
    instance = this;
    // Switched off directly instead of through SetIsOpen(false), so OnCloseWindow does not fire
    // for a window that was never open.
    if (stopInteraction) stopInteraction->SetEnabled(false);
    if (stageInfoWindow) stageInfoWindow->SetEnabled(false);
    starShowing = {};
}

void StageInfoScript::OnFirstRun() { instance = this; }

// Clears the handle as well as stopping the routine, so PlayPressed sees no request running.
void StageInfoScript::StopRequest() {
    StopRoutine(openLevel);
    openLevel = {};
}

// Also runs when a window already open moves to another level: OnOpenWindow fires again, and the
// old listener goes, so one press of Play cannot start several requests. The star flags are
// cleared only on closing, which lets stars already showing stay without growing again.
void StageInfoScript::SetIsOpen(bool v) {
    if (stopInteraction) stopInteraction->SetEnabled(v);
    if (stageInfoWindow) stageInfoWindow->SetEnabled(v);
    isOpen = v;
    if (v) {
        OnOpenWindow.Invoke();
    } else {
        OnCloseWindow.Invoke();
        starShowing = {};
    }
    StopRequest();
    if (playBtn && playListener_) playBtn->clicked.Remove(playListener_);
    playListener_ = 0;
}

void StageInfoScript::ShowCharacter(int32_t requiredCharacter) {
    // Index 0 serves for 0 and for negative values; a required character of 2 enables just entry
    // 2.
    for (size_t i = 0; i < characters.size(); ++i)
        if (characters[i]) characters[i]->SetEnabled(static_cast<int32_t>(i) == std::max(0, requiredCharacter));
}

// The static current fields of LevelScript must already name this level, because SetArrows reads
// them and not the argument.
void StageInfoScript::OpenStageInfo(LevelAsset* _level) {
    if (!_level) return;
    SetIsOpen(true);
    Show(highScoreRegion, true);
    Show(deathCountRegion, true);
    Show(challengesRegion, true);
    ShowObject(playBtn, true);
    Show(lockedBoard, false);
    if (WorldMove* hub = WorldMove::Existing(); hub && hub->backBT) hub->backBT->SetEnabled(false);

    // Set before the challenges are filled in, since SetStarChallenge reads the stored values
    // through this member.
    level = _level;
    // Id 5 gives 4 % 4 = 0 and id 8 gives 7 % 4 = 3, the same badges the unlock pass puts on the
    // icons.
    if (stageIcon && Icons) stageIcon->SetSprite(Icons->GetAt((level->Id() - 1) % 4));
    if (stageNumber) stageNumber->SetText(std::to_string(WorldDatabaseExtensions::CharacterChapterId(*level)));
    if (bonusTab) bonusTab->SetAlpha(level->IsBonus() ? 1.0f : 0.0f);

    const bool complete = level->IsComplete();
    if (highScore) highScore->SetText(complete ? std::to_string(level->HighScore()) : kNotCompleted);
    if (deathCount) deathCount->SetText(complete ? std::to_string(level->Deaths()) : kNotCompleted);
    // Blocks taps on the map's icons behind the window; Close lifts the block.
    MenuInput::SetStopAllInteraction(true);
    ShowCharacter(level->RequiredCharacter());
    SetArrows();

    const auto& challenges = level->Challenges();
    // Bounded by the shorter list, so extra challenges or extra rows are left alone.
    for (size_t i = 0; i < challenges.size() && i < challengeGroups.size(); ++i)
        SetStarChallenge(static_cast<int32_t>(i), challenges[i]);

    if (complete) {
        const int32_t stars = level->Stars();
        for (size_t i = 0; i < starImages.size() && i < starShowing.size(); ++i) {
            engine::widgets::Image* star = starImages[i].Get();
            if (!star) continue;
            if (static_cast<int32_t>(i) < stars) {
                star->SetEnabled(true);
                // Only a star that was not yet showing grows in. Moving from a level with two
                // stars to one with three animates the third alone.
                if (!starShowing[i]) {
                    engine::Transform* t = &star->transform();
                    StartRoutine(Animations::VectorLerp([t](glm::vec3 s) { t->SetLocalScale(s); }, glm::vec3(0),
                                                        glm::vec3(1), 1, {}, 0, true, 5, 1.1f));
                }
                starShowing[i] = true;
            } else {
                star->SetEnabled(false);
                starShowing[i] = false;
            }
        }
    } else {
        // Has to come before the play listener is added below, because ResetWindow removes that
        // listener and stops all the routines of this window.
        ResetWindow();
    }
    if (videoAdGetLife) videoAdGetLife->object().SetActive(level->IsBonus());

    if (playBtn) {
        playBtn->SetInteractable(true);
        playListener_ = playBtn->clicked.Add(this, std::function<void()>([this] { PlayPressed(); }));
    }
}

// Hands the level over at the moment of the press; opening another level stops the request through
// SetIsOpen.
void StageInfoScript::PlayPressed() {
    // A request in progress takes no second one.
    if (openLevel.Running() || !level) return;
    openLevel = StartRoutine(GoLevel(level));
}

// Does not change the level member and adds no play listener, as the button is hidden here. A null
// level is accepted: the bonus tab is then transparent and character 0 is shown.
void StageInfoScript::OpenStageInfo(LevelAsset* _level, const std::string& _lockedMsg) {
    SetIsOpen(true);
    Show(highScoreRegion, false);
    Show(deathCountRegion, false);
    Show(challengesRegion, false);
    ShowObject(playBtn, false);
    Show(lockedBoard, true);
    if (lockedText) lockedText->SetText(_lockedMsg);
    if (stageIcon && Icons) stageIcon->SetSprite(Icons->GetAt(kLockedBadge));
    if (stageNumber) stageNumber->SetText("");
    if (bonusTab) bonusTab->SetAlpha(_level && _level->IsBonus() ? 1.0f : 0.0f);
    SetArrows();
    for (auto& star : starImages)
        if (star) star->SetEnabled(false);
    ShowCharacter(_level ? _level->RequiredCharacter() : 0);
    for (auto& row : challengeGroups) {
        ShowObject(row._icon, false);
        ShowObject(row._sign, false);
        ShowObject(row._amount, false);
    }
    if (videoAdGetLife) videoAdGetLife->object().SetActive(false);
}

// Fills one row from the level member, so a level must be set before the call. Indexes outside the
// rows are ignored.
void StageInfoScript::SetStarChallenge(int32_t index, const ChallengeStruct& chall) {
    if (index < 0 || index >= static_cast<int32_t>(challengeGroups.size())) return;
    ChallengeGroups& row = challengeGroups[static_cast<size_t>(index)];
    const int32_t stored = level->GetChallenge(index);
    // Anything stored below 1 reads as 0 in the text.
    const int32_t x = stored >= 1 ? stored : 0;
    const bool met = level->ChallengeComplete(index);
    // The clamped value indexes both kKindNames and starChallenges, so starChallenges has to be
    // filled in the order TIME, STOP, COMBO, BEAT. A list that is too short leaves the row's icon,
    // sign and amount text as they were.
    const auto kind = static_cast<size_t>(std::clamp(static_cast<int32_t>(chall.Type), 0, 3));
    const StarChallenges* look = kind < starChallenges.size() ? &starChallenges[kind] : nullptr;

    ShowObject(row._icon, true);
    ShowObject(row._sign, true);
    ShowObject(row._amount, true);
    if (row._amount) row._amount->color = met ? kMet : kNotMet;
    std::string name = kKindNames[kind];
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (row._name) row._name->SetText(ExtensionMethods::ToTitleCase(name));
    if (look) {
        if (row._icon) row._icon->SetSprite(met ? look->_challengeIconComplete : look->_challengeIcon);
        if (row._sign) row._sign->SetSprite(look->_challengeSign);
        if (row._amount) row._amount->SetText(FillAmount(look->_amountConfig, x, chall.Goal));
    }
    // Comes last because it overrides the common part: a fixed sentence replaces the kind's name,
    // the sign is hidden, and the amount text is used without filling in numbers.
    if (chall.Type == ChallengeType::BEAT) {
        const StarChallenges* beat = starChallenges.size() > 3 ? &starChallenges[3] : nullptr;
        if (row._name) row._name->SetText("Beat the level!");
        if (row._icon && beat) row._icon->SetSprite(beat->_challengeIcon);
        ShowObject(row._sign, false);
        if (row._amount && beat) row._amount->SetText(beat->_amountConfig);
    }
}

// A button without a TransformAnimation just changes whether it can be pressed.
void StageInfoScript::SetArrow(engine::widgets::Button* button, bool on) {
    if (!button) return;
    button->SetInteractable(on);
    if (auto* pulse = button->object().Get<TransformAnimation>()) {
        if (on) {
            pulse->SetEnabled(true);
        } else {
            // Back to its rest size, and still.
            pulse->Stop();
            pulse->SetEnabled(false);
        }
    }
}

// Turns the current level into its place in the world, counted from 1, and compares it with the
// number of icons the hub holds.
void StageInfoScript::SetArrows() {
    int32_t u = 0;
    for (WorldAsset* w : WorldDatabase::GetWorldAssets())
        if (w->Id() == LevelScript::currentWorld)
            u = std::max(0, w->GetChapterUniversalIndex(w->PositionOf(LevelScript::currentCharacter),
                                                        LevelScript::currentChapter));
    // Level 3 of running chapter 2 is 3 + 16 * 2 = 35. Previous is then open, and next is open
    // when the world has at least 36 icons. Place 1 closes previous, and the last place closes
    // next.
    const int32_t p = LevelScript::currentNumber + kLevelsPerChapter * u;
    // The shown world's icons bound the next arrow, as they bound the hub's stepping.
    int32_t count = 0;
    // Without a hub, or with a world index outside its list, the count stays 0 and the next arrow
    // is closed.
    if (WorldMove* hub = WorldMove::Existing();
        hub && hub->worldIndex >= 0 && hub->worldIndex < static_cast<int32_t>(hub->worlds.size()))
        count = static_cast<int32_t>(hub->ActualWorld().stage.size());
    SetArrow(prevBtn.Get(), p >= 2);
    SetArrow(nextBtn.Get(), p < count);
}

// Gives back what opening took: the hub's back button works again and the map accepts taps.
// ResetWindow follows so that the next level starts without old stars or colours.
void StageInfoScript::Close() {
    SetIsOpen(false);
    if (WorldMove* hub = WorldMove::Existing(); hub && hub->backBT) hub->backBT->SetEnabled(true);
    MenuInput::SetStopAllInteraction(false);
    ResetWindow();
}

// Serves both Close and the opening of an incomplete level. StopAllRoutines also ends stars that
// are still growing, while StopRequest is called for clearing the handle as well.
void StageInfoScript::ResetWindow() {
    for (auto& star : starImages)
        if (star) star->SetEnabled(false);
    starShowing = {};
    for (auto& row : challengeGroups) {
        if (row._sign) row._sign->color = kNotMet;
        if (row._amount) row._amount->color = kNotMet;
    }
    if (playBtn && playListener_) playBtn->clicked.Remove(playListener_);
    playListener_ = 0;
    StopRequest();
    StopAllRoutines();
}

void StageInfoScript::StopGoLevel() { StopRequest(); }

// Asks the hub for a step of -1 from the current level, as NextLevel asks for +1; without a hub
// the arrows do nothing.
void StageInfoScript::PreviousLevel() {
    if (WorldMove* hub = WorldMove::Existing()) hub->CallStageInfo(hub->worldIndex, -1);
}

void StageInfoScript::NextLevel() {
    if (WorldMove* hub = WorldMove::Existing()) hub->CallStageInfo(hub->worldIndex, 1);
}

// Each co_return gives up the request and leaves the window open for another press. The flags
// shared with dialogs and adverts live in shared pointers because a callback can still arrive
// after this routine has been stopped and its locals are gone.
engine::Routine StageInfoScript::GoLevel(LevelAsset* target) {
    // A level whose scene is not in the game yet would load the level's shared part alone; say so
    // before anything is asked or spent.
    if (engine::World::Current().BuildIndexOf(target->Scene().name()) < 0) {
        PopUp::Display("COMING SOON", "The king's builders are still raising this level. Try another one!", {});
        co_return;
    }
    const int32_t active = CharacterChange::ActiveCharIndex();
    const int32_t required = target->RequiredCharacter();
    // A required value of 0 or less accepts any character. Otherwise the active index must be at
    // least the required one, so 1 fails for a required 2, and ChubbyKnight never fits whatever
    // its index.
    const bool fits = required <= 0 || (active >= required && active != static_cast<int32_t>(ChubbyKnight));
    if (!fits) {
        auto proceed = std::make_shared<bool>(false);
        co_await CharacterChange::ChageCharacterToNeeded(required, [proceed](bool ok) { *proceed = ok; });
        // Stays false when the change was not reported as successful, and the level is then not
        // loaded.
        if (!*proceed) co_return;
    }
    if (target->IsBonus()) {
        // 0 asked, 1 the video is playing, 2 watched, -1 refused or closed.
        auto state = std::make_shared<int>(0);
        PopUp::Display("BONUS LEVEL", "To play this level you need to watch an Ad. Proceed?",
                       {PopUp::PositiveBtn([state] {
                            *state = 1;
                            AdScript::Instance().ShowRewardVideo([state] { *state = 2; }, [state] { *state = -1; });
                        }),
                        PopUp::NegativeBtn([state] { *state = -1; })});
        // A dialog replaced by another drops its actions: then nothing will answer, and the request ends.
        co_await engine::WaitUntil(
            [state] { return *state == 2 || *state == -1 || (*state == 0 && !PopUp::IsOpen()); });
        if (*state != 2) co_return;
    } else {
        auto closed = std::make_shared<bool>(false);
        // Once true the flag stays true, even if a later report says false. The wait ends only on
        // a true report.
        AdController::CallAdvert(AdController::AdvertPlace::Loading, [closed](bool ok) { *closed = *closed || ok; });
        co_await engine::WaitUntil([closed] { return *closed; });
    }
    // The routine ends right after asking for the load, so the check for a running request no
    // longer holds off a second press; the disabled button does.
    if (playBtn) playBtn->SetInteractable(false);
    WorldDatabase::SetCurrentLevel(target);
    LoadScript::LoadLevel(*target);
}
