/*
 * Scores a finished run, stores its results and shows them. FinishLevel gathers the figures, stops
 * the controls and schedules VictoryScreen; it then pays and saves at once, so the later screen is
 * only display. ScoreRun works out the score and also writes met challenges into the level, while
 * VictoryScreen starts the Objectives routine that counts up the rows and lights the stars.
 * OnFirstRun must come first, since it loads the level, the score tables and the challenges that
 * the others read. GameChallenges shows the same challenges during the run, and Fireworks launches
 * rockets until the victory panel is visible.
 */
#include "level/hud/victory_control.h"

#include <fmt/format.h>

#include <cmath>

#include "core/analytics.h"
#include "core/current_stars.h"
#include "core/extension_methods.h"
#include "core/gameplay_data.h"
#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "core/world_database.h"
#include "engine/core/random.h"
#include "level/dressing/level_setup.h"
#include "level/dressing/music_update.h"
#include "level/hub/ingame_manager.h"
#include "level/hud/combo_counter.h"
#include "level/hud/king_control.h"
#include "level/hud/minimap.h"
#include "level/knight/player_input.h"
#include "level/knight/player_script.h"
#include "level/run/checkpoints.h"
#include "level/run/script_button.h"
#include "platform/share_sheet.h"
#include "ui/increment_banner_script.h"
#include "ui/pop_up_script.h"

namespace {

constexpr float kVictoryScreenDelay = 3;  ///< game seconds from the finish to the victory screen
// Game seconds between one challenge row and the next.
constexpr float kRowPause = 0.6f;
// Game seconds between two numbers while a result counts up.
constexpr float kCountStep = 0.07f;

void SetActive(const engine::Ref<engine::Object>& o, bool active) {
    if (o) o->SetActive(active);
}

// The number shown to the player. No level gives 0, and callers treat 0 or less as the tutorial,
// which has no challenges or stars.
int32_t LevelNumber(const LevelAsset* level) { return level ? WorldDatabaseExtensions::CharacterChapterId(*level) : 0; }

}  // namespace

void VictoryControl::Describe(engine::Type<VictoryControl>& t) {
    t.Field("levelName", &VictoryControl::levelName);
    t.Field("Main", &VictoryControl::Main);
    t.Field("Veil", &VictoryControl::Veil);
    t.Field("objectives", &VictoryControl::objectives);
    t.Field("Challenges", &VictoryControl::Challenges);
    t.Field("ChallengeTypeSprite", &VictoryControl::ChallengeTypeSprite);
    t.Field("ChallengeTypeSpriteCompleted", &VictoryControl::ChallengeTypeSpriteCompleted);
    t.Field("colorComplete", &VictoryControl::colorComplete);
    t.Field("colorDefault", &VictoryControl::colorDefault);
    t.Field("starPanel", &VictoryControl::starPanel);
    t.Field("starSlots", &VictoryControl::starSlots);
    t.Field("tutorialPanel", &VictoryControl::tutorialPanel);
    t.Field("hiScoreSprite", &VictoryControl::hiScoreSprite);
    t.Field("counters", &VictoryControl::counters);
    t.Field("DeathCounterText", &VictoryControl::DeathCounterText);
    t.Field("StarSound", &VictoryControl::StarSound);
    t.Field("StarSoundPitchIncrement", &VictoryControl::StarSoundPitchIncrement);
    t.Field("lesserCombosFontSizePercent", &VictoryControl::lesserCombosFontSizePercent);
    t.Field("CoinBonus", &VictoryControl::CoinBonus);
    t.Field("VictoryAnimationTimeScale", &VictoryControl::VictoryAnimationTimeScale);
    t.Field("kingImage", &VictoryControl::kingImage);
    t.Field("kingSprites", &VictoryControl::kingSprites);
    t.Field("kingSounds", &VictoryControl::kingSounds);
    // FinishLevel also has an overload that takes results; the cast picks the one without
    // arguments.
    t.Operation("FinishLevel", static_cast<void (VictoryControl::*)()>(&VictoryControl::FinishLevel));
    t.Operation("VictoryScreen", &VictoryControl::VictoryScreen);
    t.Operation("ResetScreen", &VictoryControl::ResetScreen);
    t.Operation("WinShare", &VictoryControl::WinShare);
}

// A time reads "12/30s", any other challenge "3/5".
std::string VictoryControl::CountText(ChallengeType type, int32_t value, int32_t goal) {
    return type == ChallengeType::TIME ? fmt::format("{0}/{1}s", value, goal) : fmt::format("{0}/{1}", value, goal);
}

// Shows the best combo large and up to two more in smaller type: 9 with the list 9, 6, 4 gives
// "9x" followed by " 6x 4x". The list must be sorted from high to low, since its first entry is
// taken to be the best one and is skipped.
std::string VictoryControl::ComboText(int32_t highCombo, const std::vector<int32_t>& sorted, float lesserPercent) {
    std::string text = fmt::format("{0}x", highCombo);
    text += fmt::format("<size={0}%><color=#D37AFFFF>", lesserPercent);
    for (size_t i = 1; i <= 2 && i < sorted.size(); ++i) text += fmt::format(" {0}x", sorted[i]);
    text += "</color></size>";
    return text;
}

// The level's own name wins; otherwise the type's number picks a caption, so the captions must
// follow the order of ChallengeType. A number outside the list gives an empty text.
std::string VictoryControl::Caption(const ChallengeStruct& c) {
    if (!c.Name.empty()) return c.Name;
    static const std::array<std::string, 4> captions = {"Finish in time", "Few stops", "Best combo",
                                                        "Reach the finish"};
    const auto type = static_cast<size_t>(c.Type);
    return type < captions.size() ? captions[type] : std::string();
}

int32_t VictoryControl::Deaths() const {
    const IngameManager* hub = IngameManager::Instance();
    return hub && hub->CheckTracker ? hub->CheckTracker->deaths : 0;
}

void VictoryControl::OnFirstRun() {
    level = WorldDatabase::CurrentLevel();
    gameplayData = GameplayDataInfo::Instance();
    const int32_t n = LevelNumber(level);
    if (levelName) levelName->SetText(n <= 0 ? std::string("Tutorial") : fmt::format("Level {}", n));
    // A negative value is replaced by 0 and saved as soon as the level is first entered;
    // FinishLevel later sets it to 1.
    if (level && level->StageComplete() < 0) {
        level->SetStageComplete(0);
        level->SaveDataToPrefs();
    }
    // In the tutorial currentChallenges stays empty, so the loops over it elsewhere do nothing.
    if (n > 0) {
        currentChallenges = level->Challenges();
        for (size_t i = 0; i < 3 && i < currentChallenges.size(); ++i) {
            const ChallengeStruct& c = currentChallenges[i];
            // The stars are the children of starPanel, in order. They are kept here so that
            // Objectives can light them and ResetScreen can hide them.
            if (starPanel && i < starPanel->Children().size()) starsObjects[i] = starPanel->Children()[i];
            ChallengesPlaces& row = Challenges[i];
            const auto type = static_cast<size_t>(c.Type);
            if (row.ChallengeSprite && type < ChallengeTypeSprite.size())
                row.ChallengeSprite->SetSprite(ChallengeTypeSprite[type]);
            if (row.ChallangeName) row.ChallangeName->SetText(VictoryControl::Caption(c));
            if (row.ChallengeCount) row.ChallengeCount->SetText(CountText(c.Type, 0, c.Goal));
        }
        // Read before the run can complete the level; FinishLevel uses it to tell a first
        // completion from a repeat.
        wasCompletedBefore_ = level->IsComplete();
    }
    SetActive(starPanel, false);
    SetActive(Main, false);
    SetActive(Veil, false);
}

// Works out score, coins and stars for one run. Besides returning them, it records each met
// challenge in the level, so a caller that wants the old star count must read it beforehand.
VictoryScore VictoryControl::ScoreRun(LevelAsset& level, const GameplayData& data, const RunResults& run) {
    VictoryScore out;
    // The reward depends on how many stars this run has earned so far, not on which challenge was
    // met: if only the first and third are met, they pay rows 0 and 1. Counts past the end use the
    // last row, and an empty table pays nothing.
    const auto starRow = [&](int32_t stars) -> const ScoreAndCoins& {
        // Static because a reference to it is returned and must outlive the call.
        static const ScoreAndCoins none;
        if (data.StarsXBonusScoreAndCoin.empty()) return none;
        const size_t i = std::min(static_cast<size_t>(stars), data.StarsXBonusScoreAndCoin.size() - 1);
        return data.StarsXBonusScoreAndCoin[i];
    };
    const std::vector<ChallengeStruct>& challenges = level.Challenges();
    for (size_t i = 0; i < 3 && i < challenges.size(); ++i) {
        const ChallengeStruct& c = challenges[i];
        const auto index = static_cast<int32_t>(i);
        // Read before SetChallenge below can change the record, since coins are paid only for a
        // challenge that had not been met in an earlier run.
        const bool wasMet = level.ChallengeComplete(index);
        int32_t result = 0;
        bool met = false;
        switch (c.Type) {
            case ChallengeType::TIME:
                // Fractions are dropped: 30.9 seconds count as 30 and still meet a goal of 30.
                result = static_cast<int32_t>(run.playTime);
                met = c.Goal >= result;
                break;
            case ChallengeType::STOP:
                result = run.stops;
                met = c.Goal >= result;
                break;
            case ChallengeType::COMBO:
                result = run.highCombo;
                met = result >= c.Goal;
                break;
            case ChallengeType::BEAT:
                // Reaching this point means that the level was beaten, so this challenge is met by
                // definition.
                result = 1;
                met = true;
                break;
        }
        out.challengeGotScore[i] = result;
        out.challengeComplete[i] = met;
        if (met) level.SetChallenge(index, result);
        // Time and stops earn extra for each unit below the goal: a goal of 30 met in 24 with a
        // multiplier of 10 adds 60. A missed goal never comes in here for these two types, so
        // nothing is taken away.
        if (result < c.Goal) {
            if (c.Type == ChallengeType::TIME) out.score += (c.Goal - result) * data.SecondsXBonusScoreMultiplier;
            if (c.Type == ChallengeType::STOP) out.score += (c.Goal - result) * data.StopXBonusScoreMultiplier;
        }
        if (met) {
            out.score += starRow(out.stars).Score;
            // The score is paid on every run, the coins only the first time. The star is counted
            // afterwards, so the first met challenge uses row 0.
            if (!wasMet) out.objCoins[i] = starRow(out.stars).Coins;
            ++out.stars;
        }
    }
    const auto& table = data.ComboXScoreAndCoinMultiplier;
    for (int32_t c : run.combos) {
        if (table.empty()) break;
        // The last row that may be used, limited both by MaxCombo and by the real size of the
        // table.
        const int32_t top = std::min<int32_t>(data.MaxCombo, static_cast<int32_t>(table.size()) - 1);
        if (c <= top) {
            out.score += table[static_cast<size_t>(c)].Score;
            out.comboCoins += table[static_cast<size_t>(c)].Coins;
        } else {
            // Longer combos get the top row plus a bonus for each step above it: with top at 10, a
            // combo of 13 earns row 10 and three bonuses.
            out.score += table[static_cast<size_t>(top)].Score + data.OverComboScoreBonus * (c - top);
            out.comboCoins += table[static_cast<size_t>(top)].Coins + data.OverComboCoinBonus * (c - top);
        }
    }
    if (run.deaths == 0) out.score += data.DontDieBonusScore;
    return out;
}

// Collects the run's figures from the hub and passes them on. Whatever is absent counts as 0, so
// the finish also works with a partly filled hub.
void VictoryControl::FinishLevel() {
    IngameManager* hub = IngameManager::Instance();
    ComboCounter* combo = hub ? hub->ComboManager.Get() : nullptr;
    const PlayerScript* knight = hub ? hub->Player.Get() : nullptr;
    if (combo) {
        // The running combo has to be closed and the list sorted before either is read below, as
        // ComboText relies on the order.
        combo->EndCombo();
        combo->SortComboList();
    }
    RunResults run;
    run.playTime = hub && hub->Clock ? hub->Clock->PlayTime : 0;
    run.stops = knight ? knight->StopCount : 0;
    run.stopTime = knight ? knight->StopTime : 0;
    run.highCombo = combo ? combo->highCombo : 0;
    if (combo) run.combos = combo->comboList;
    run.deaths = Deaths();
    FinishLevel(run);
}

// The first half, up to the fireworks, needs neither a level nor score data. The second half reads
// the old records, scores the run and then writes the new ones, and several of its lines depend on
// that order.
void VictoryControl::FinishLevel(const RunResults& run) {
    IngameManager* hub = IngameManager::Instance();
    if (hub) {
        if (SoundManager* sound = SoundManager::instance.Get(); sound && sound->musicSource && hub->MusicManager) {
            sound->musicSource->clip = hub->MusicManager->VictoryScreenTrack;
            sound->musicSource->loop = false;
            sound->musicSource->Play();
        }
        if (hub->LevelSettings) hub->LevelSettings->SetThunderAllowed(false);
        if (hub->Player) hub->Player->ControlEnabled = false;
        if (hub->PlayerInput) hub->PlayerInput->object().SetActive(false);
        if (hub->ButtonManager) SetActive(hub->ButtonManager->pauseButton, false);
        if (hub->KingManager) hub->KingManager->HideKing();
    }
    // A second finish within the delay replaces the waiting call, so the screen opens once.
    victoryScreenCall_.Stop();
    victoryScreenCall_ = ExtensionMethods::Invoke(
        *this, [this] { VictoryScreen(); }, kVictoryScreenDelay);
    // Falls back to a Fireworks component on this same object when the hub has none.
    if (Fireworks* fireworks = hub && hub->FireworksManager ? hub->FireworksManager.Get() : object().Get<Fireworks>())
        fireworks->ActivateFireworks();

    // Without a level or score tables the screen still appears, but nothing is scored, paid or
    // saved.
    if (!level || !gameplayData) return;
    // Taken before ScoreRun, which records the met challenges in the level.
    const int32_t oldStars = level->Stars();
    const VictoryScore scored = ScoreRun(*level, *gameplayData, run);
    objCoins = scored.objCoins;
    challengeComplete = scored.challengeComplete;
    challengeGotScore = scored.challengeGotScore;
    totalCoinsFinal = scored.TotalCoins();

    // The counters have fixed places: 0 for combos, 1 for coins, 2 for the score. A shorter list
    // simply leaves out the rest.
    if (counters.size() > 0 && counters[0])
        counters[0]->SetText(ComboText(run.highCombo, run.combos, lesserCombosFontSizePercent));
    if (counters.size() > 2 && counters[2]) counters[2]->SetText(std::to_string(scored.score));
    if (counters.size() > 1 && counters[1]) counters[1]->SetText(std::to_string(totalCoinsFinal));

    // The coins are added here, not when the screen counts them, so leaving the screen early loses
    // none.
    InventoryScript::SetCoin(InventoryScript::Coin() + totalCoinsFinal);
    PrefKeys::SetTotalCoinsEarned(PrefKeys::TotalCoinsEarned() + totalCoinsFinal);

    using T = Analytics::StageEventType;
    Analytics::StageEvent(level->ParentWorld(), level->ParentCharacter(), level->ParentChapter(), level->Id(),
                          {{T::DeathCount, int64_t{run.deaths}},
                           {T::StopTime, int64_t{static_cast<int32_t>(run.stopTime)}},
                           {T::StopCount, int64_t{run.stops}},
                           {T::HighCombo, int64_t{run.highCombo}},
                           {T::TimeTotal, int64_t{static_cast<int32_t>(run.playTime)}},
                           {T::ChecksUsed, hub && hub->CheckPoints ? hub->CheckPoints->ConvertChecks() : std::string()},
                           {T::Status, int64_t{1}},
                           {T::Stars, int64_t{scored.stars}}});

    PrefKeys::SetHighestCombo(std::max(PrefKeys::HighestCombo(), run.highCombo));
    // Must come before the next line, which raises the record and would make this comparison
    // false. Equalling the record does not count as a new one.
    SetActive(hiScoreSprite, scored.score > level->HighScore());
    level->SetHighScore(std::max(level->HighScore(), scored.score));
    // A stored -1 counts as 0: a run with 2 deaths then gives 2, not 1.
    level->SetDeaths((level->Deaths() == -1 ? 0 : level->Deaths()) + run.deaths);
    level->SetStageComplete(1);
    level->SaveDataToPrefs();
    // The total grows by the stars the record gained, which may come from challenges met before.
    const int32_t gained = level->Stars() - oldStars;
    // If the level had 1 star and now has 3, the total grows by 2. A weaker repeat leaves the
    // total as it is.
    if (gained > 0) CurrentStars::SetStars(CurrentStars::Stars() + gained);
    Ledgerwick::PlayerPrefs::Save();
    OnLevelFinished.Raise(*level);

    // The banner appears only after the first completion of an ordinary level, once the bonus
    // tutorial has been entered, and when the next bonus level can be played but is not unlocked
    // yet.
    if (!level->IsBonus() && !wasCompletedBefore_ && PrefKeys::EnteredBonusTutorial()) {
        LevelAsset* bonus = WorldDatabase::PeekNextBonus();
        if (bonus && bonus->CanBePlayed() && !bonus->IsUnlocked()) PopUpScript::ShowPopBanner("BONUS LEVEL unlocked!");
    }
}

// Opens the panel over the level and picks a king's picture and sound at random. It reads what
// FinishLevel stored and pays nothing itself.
void VictoryControl::VictoryScreen() {
    IngameManager* hub = IngameManager::Instance();
    if (DeathCounterText) DeathCounterText->SetText(std::to_string(Deaths()));
    SetActive(Veil, true);
    SetActive(Main, true);
    if (kingImage && !kingSprites.empty())
        kingImage->SetSprite(
            kingSprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kingSprites.size())))]);
    if (SoundManager* sound = SoundManager::instance.Get();
        sound && sound->sfxSource && kingSounds && kingSounds->Length() > 0)
        sound->sfxSource->PlayOneShot(kingSounds->GetRandom());
    if (hub && hub->MinimapManager) {
        if (hub->MinimapManager->finishMap) hub->MinimapManager->finishMap->SetEnabled(true);
        SetActive(hub->MinimapManager->MinimapGraveyard, true);
    }
    // The tutorial has no challenges to count, so it swaps the star parts and the first child of
    // Main for its own panel and stops here.
    if (LevelNumber(level) <= 0) {
        SetActive(starPanel, false);
        SetActive(starSlots, false);
        if (Main && !Main->Children().empty()) Main->Children()[0]->SetActive(false);
        SetActive(tutorialPanel, true);
        return;
    }
    SetActive(starPanel, true);
    for (size_t i = 0; i < 3 && i < currentChallenges.size(); ++i) {
        const ChallengeStruct& c = currentChallenges[i];
        if (auto& count = Challenges[i].ChallengeCount) {
            // Puts each row back to 0 in the plain colour, which is where Objectives starts to
            // count.
            count->SetText(CountText(c.Type, 0, c.Goal));
            count->color = colorDefault;
        }
    }
    StartRoutine(Objectives());
    SetActive(objectives, true);
}

// Plays the rows one after another and then the stars. ResetScreen can stop it at any wait without
// loss, because it only displays results.
engine::Routine VictoryControl::Objectives() {
    int shownStars = 0;
    for (size_t i = 0; i < 3 && i < currentChallenges.size(); ++i) {
        const ChallengeStruct& c = currentChallenges[i];
        ChallengesPlaces& row = Challenges[i];
        if (c.Type == ChallengeType::BEAT) {
            if (row.ChallengeCount) row.ChallengeCount->SetText("BEAT THE LEVEL");
        } else {
            const int32_t result = std::max(challengeGotScore[i], 0);
            // A tenth of the result, rounded up, keeps the count to ten numbers at most. For 24
            // the step is 3: it shows 0, 3 and so on to 21, which takes 8 waits of 0.07 seconds.
            const int32_t step = std::max(1, static_cast<int32_t>(std::ceil(0.1 * result)));
            for (int32_t shown = 0; shown < result; shown += step) {
                if (row.ChallengeCount) row.ChallengeCount->SetText(CountText(c.Type, shown, c.Goal));
                co_await engine::GameSeconds(kCountStep);
            }
            // The loop stops short of the result, so the exact value is written here; for a result
            // of 0 this is the only number shown.
            if (row.ChallengeCount) row.ChallengeCount->SetText(CountText(c.Type, result, c.Goal));
        }
        // A met BEAT challenge earns its star like the others, so it shows one too.
        if (challengeComplete[i]) {
            if (row.ChallengeCount) row.ChallengeCount->color = colorComplete;
            const auto type = static_cast<size_t>(c.Type);
            if (row.ChallengeSprite && type < ChallengeTypeSpriteCompleted.size())
                row.ChallengeSprite->SetSprite(ChallengeTypeSpriteCompleted[type]);
            ++shownStars;
            // No banner for a challenge met in an earlier run, as its coins are 0.
            if (objCoins[i] > 0 && CoinBonus[i])
                CoinBonus[i]->Init(objCoins[i], totalCoinsFinal, VictoryAnimationTimeScale);
        }
        co_await engine::GameSeconds(kRowPause);
    }
    float interval = 0.4f;
    // Stars light from the first slot by number, not by challenge: meeting only the third one
    // lights the first star. The waits shrink from 0.4 to 0.3 and 0.2 seconds, so the stars come
    // faster.
    for (int s = 0; s < shownStars && s < 3; ++s) {
        SetActive(starsObjects[static_cast<size_t>(s)], true);
        // Runs beside this routine, so the next star does not wait for the sound to end.
        StartRoutine(StarSoundRoutine(s));
        co_await engine::GameSeconds(interval);
        interval -= 0.1f;
    }
}

engine::Routine VictoryControl::StarSoundRoutine(int star) {
    SoundManager* sound = SoundManager::instance.Get();
    if (!sound || !sound->sfxSource || !StarSound) co_return;
    engine::Ref<engine::AudioSource> source = sound->sfxSource;
    const float previous = source->pitch;
    // Each star sounds higher than the one before when the increment is positive: with 0.1, the
    // pitches are 0.9, 1.0 and 1.1.
    source->pitch = 0.9f + StarSoundPitchIncrement * static_cast<float>(star);
    source->PlayOneShot(StarSound);
    co_await engine::GameSeconds(StarSound->Length());
    if (source) source->pitch = previous;
}

// Clears the display for a replay and brings back the thunder and the level's music. Records,
// coins and stars already saved stay as they are. Player control, input and the pause button,
// which FinishLevel switched off, are not switched on here.
void VictoryControl::ResetScreen() {
    // A replay while the screen still counts ends the count.
    StopAllRoutines();
    IngameManager* hub = IngameManager::Instance();
    if (level && level->Id() > 0) {
        // Hides the single stars, so that the next count can light them one by one again.
        for (auto& star : starsObjects) SetActive(star, false);
        for (size_t i = 0; i < 3 && i < currentChallenges.size(); ++i) {
            ChallengesPlaces& row = Challenges[i];
            if (row.ChallengeCount) row.ChallengeCount->color = colorDefault;
            const auto type = static_cast<size_t>(currentChallenges[i].Type);
            if (row.ChallengeSprite && type < ChallengeTypeSprite.size())
                row.ChallengeSprite->SetSprite(ChallengeTypeSprite[type]);
        }
    }
    if (hub && hub->LevelSettings) hub->LevelSettings->SetThunderAllowed(true);
    if (hub && hub->MusicManager) hub->MusicManager->ResetTracks();
    if (hub && hub->MinimapManager) {
        if (hub->MinimapManager->finishMap) hub->MinimapManager->finishMap->SetEnabled(false);
        SetActive(hub->MinimapManager->MinimapGraveyard, false);
    }
    SetActive(hiScoreSprite, false);
    SetActive(Main, false);
    SetActive(Veil, false);
}

// The wording depends on the deaths: none gives the flawless text, 1 gives "1 fall", and 3 gives
// "3 falls". Without a level the text names the tutorial.
std::string VictoryControl::ShareText() const {
    const std::string where = level ? fmt::format("level #{}", level->Id()) : std::string("Tutorial");
    const int32_t deaths = Deaths();
    if (deaths == 0)
        return fmt::format("I beat {} of Brackenholt without a single scratch. The king was almost impressed!", where);
    return fmt::format("I beat {} of Brackenholt after only {} {}. The knight insists he meant every one.", where,
                       deaths, deaths == 1 ? "fall" : "falls");
}

void VictoryControl::WinShare() { platform::ShareSheet::Share({{}, ShareText(), "Share with your friends"}); }

// ---- The challenge board of the HUD ----

void GameChallenges::Describe(engine::Type<GameChallenges>& t) {
    t.Field("Challenges", &GameChallenges::Challenges);
    t.Field("ChallengeTypeSprite", &GameChallenges::ChallengeTypeSprite);
    t.Field("GameChallengesParent", &GameChallenges::GameChallengesParent);
    t.Field("tutorialNote", &GameChallenges::tutorialNote);
    t.Operation("Refresh", &GameChallenges::Refresh);
}

// Fills the rows once from the current level. A missing level is treated like the tutorial: the
// note is shown and the rows are hidden.
void GameChallenges::OnCreate() {
    const IngameManager* hub = IngameManager::Instance();
    LevelAsset* level = WorldDatabase::CurrentLevel();
    tutorial_ = (hub && hub->isTutorial) || !level;
    SetActive(tutorialNote, tutorial_);
    if (tutorial_) {
        Activate(false, false);
        return;
    }
    currentChallenges = level->Challenges();
    for (size_t i = 0; i < 3 && i < currentChallenges.size(); ++i) {
        const ChallengeStruct& c = currentChallenges[i];
        ChallengesPlaces& row = Challenges[i];
        const auto type = static_cast<size_t>(c.Type);
        if (row.ChallengeSprite && type < ChallengeTypeSprite.size())
            row.ChallengeSprite->SetSprite(ChallengeTypeSprite[type]);
        if (row.ChallangeName) row.ChallangeName->SetText(VictoryControl::Caption(c));
        // Shows the goal alone, such as "30s", until the first Refresh replaces it with progress,
        // such as "12/30s".
        if (row.ChallengeCount)
            row.ChallengeCount->SetText(c.Type == ChallengeType::TIME ? fmt::format("{0}s", c.Goal)
                                                                      : std::to_string(c.Goal));
    }
    Activate(true, false);
}

// Switches the object above each caption, so whatever else lies under that object goes with it.
// The second argument has no effect.
void GameChallenges::Activate(bool activate, bool) {
    for (ChallengesPlaces& row : Challenges)
        if (row.ChallangeName && row.ChallangeName->object().Parent())
            row.ChallangeName->object().Parent()->SetActive(activate);
}

// Reads the live figures and rewrites all counts on each call. Seconds lose their fraction just as
// in ScoreRun, so the board and the final result agree.
void GameChallenges::Refresh() {
    if (tutorial_) return;
    const IngameManager* hub = IngameManager::Instance();
    const PlayerScript* knight = hub ? hub->Player.Get() : nullptr;
    const int32_t seconds = hub && hub->Clock ? static_cast<int32_t>(hub->Clock->PlayTime) : 0;
    const int32_t stops = knight ? knight->StopCount : 0;
    const int32_t combo = hub && hub->ComboManager ? hub->ComboManager->highCombo : 0;
    for (size_t i = 0; i < 3 && i < currentChallenges.size(); ++i) {
        const ChallengeStruct& c = currentChallenges[i];
        auto& count = Challenges[i].ChallengeCount;
        if (!count) continue;
        switch (c.Type) {
            case ChallengeType::TIME:
                count->SetText(VictoryControl::CountText(c.Type, seconds, c.Goal));
                break;
            case ChallengeType::STOP:
                count->SetText(VictoryControl::CountText(c.Type, stops, c.Goal));
                break;
            case ChallengeType::COMBO:
                count->SetText(VictoryControl::CountText(c.Type, combo, c.Goal));
                break;
            // Stays at 0 for the whole run, because only finishing the level meets this challenge.
            case ChallengeType::BEAT:
                count->SetText(fmt::format("0/{}", c.Goal));
                break;
        }
    }
}

// ---- Fireworks ----

void Fireworks::Describe(engine::Type<Fireworks>& t) {
    t.Field("MinSequenceTime", &Fireworks::MinSequenceTime);
    t.Field("MaxSequenceTime", &Fireworks::MaxSequenceTime);
    t.Field("FireworksList", &Fireworks::FireworksList);
    t.Operation("ActivateFireworks", &Fireworks::ActivateFireworks);
}

// Without a knight the fireworks gather around their own object.
glm::vec3 Fireworks::KnightPosition() const {
    const IngameManager* hub = IngameManager::Instance();
    if (hub && hub->Player) return hub->Player->transform().Position();
    return transform().Position();
}

// Moves the rockets' parent 2 units above the knight and starts the launches. The parent of the
// first rocket is taken for the whole list, so all rockets should share it.
void Fireworks::ActivateFireworks() {
    if (FireworksList.empty() || !FireworksList[0]) return;
    if (engine::Object* parent = FireworksList[0]->object().Parent())
        parent->transform().SetPosition(KnightPosition() + glm::vec3(0, 2, 0));
    // Keeps a second activation from running two launch loops at once.
    StopAllRoutines();
    StartRoutine(Fire());
}

engine::Routine Fireworks::Fire() {
    for (;;) {
        const IngameManager* hub = IngameManager::Instance();
        // Looked up again on each pass. If no VictoryControl is found, nothing ends the loop from
        // inside, and it lasts until its routines are stopped.
        const VictoryControl* victory = hub ? hub->VictoryManager.Get() : object().Get<VictoryControl>();
        engine::Ref<engine::render::ParticleSystem> rocket =
            FireworksList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(FireworksList.size())))];
        // Only a rocket that is switched off may be launched; a busy one is skipped and another is
        // drawn in the next pass.
        if (rocket && !rocket->object().ActiveSelf()) {
            rocket->object().SetActive(true);
            // Around the knight and behind him, from the common parent two units over his head.
            rocket->transform().SetLocalPosition(glm::vec3(engine::Random::Range(-5.0f, 5.0f), 0.5f, 7));
            rocket->Play();
            // Runs beside the loop, so several rockets can be in the air when the launch interval
            // is shorter than their duration.
            StartRoutine(SwitchOff(rocket));
            co_await engine::GameSeconds(engine::Random::Range(MinSequenceTime, MaxSequenceTime));
        }
        // Waiting here on every pass matters when the drawn rocket was busy: without it, the loop
        // would spin inside one frame.
        co_await engine::EndOfFrame();
        if (victory && victory->Main && victory->Main->ActiveInHierarchy()) co_return;
    }
}

// Switching the rocket off also frees it for another launch. The caller must pass a valid one, as
// its duration is read at once; after the wait it is tested again.
engine::Routine Fireworks::SwitchOff(engine::Ref<engine::render::ParticleSystem> rocket) {
    co_await engine::GameSeconds(rocket->duration);
    if (rocket) rocket->object().SetActive(false);
}
