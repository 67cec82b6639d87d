// Level selection on the world map: the unlock pass over world 1's board, a tap on an icon, the stage
// window's figures, challenges, stars and play request, and the guided tours.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/characters.h"
#include "core/current_stars.h"
#include "core/level_asset.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/world_database.h"
#include "engine/animation/animator.h"
#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/physics/register.h"
#include "engine/render/sprite_renderer.h"
#include "menus/characters/character_change.h"
#include "menus/levels/guided_tour.h"
#include "menus/levels/level_board.h"
#include "menus/levels/level_script.h"
#include "menus/levels/stage_info_script.h"
#include "menus/map/icon_script.h"
#include "menus/map/world_move.h"
#include "menus_fixture.h"
#include "ui/menu_input.h"
#include "ui/pop_up.h"
#include "ui/transform_animation.h"

using Ledgerwick::PlayerPrefs;

namespace {

/// Stores a win of `level` meeting its first `stars` challenges and missing the others.
void Win(LevelAsset& level, int stars) {
    level.SetStageComplete(1);
    for (int i = 0; i < 3; ++i) {
        const ChallengeStruct& c = level.Challenges()[static_cast<size_t>(i)];
        const bool meet = i < stars;
        // The results sit right at the edge of the goal. TIME and STOP are met at or below it: for
        // a goal of 45, 45 meets and 46 misses. COMBO is met at or above it: for a goal of 6, 6
        // meets and 5 misses.
        int value = 0;
        switch (c.Type) {
            case ChallengeType::BEAT:
                value = meet ? 1 : 0;
                break;
            case ChallengeType::TIME:
            case ChallengeType::STOP:
                value = meet ? c.Goal : c.Goal + 1;
                break;
            case ChallengeType::COMBO:
                value = meet ? c.Goal : c.Goal - 1;
                break;
        }
        level.SetChallenge(i, value);
    }
    level.SaveDataToPrefs();
}

// The chapter counts from 0 and the id from 1, so the board's icon for a level is chapter x 16 +
// id - 1: chapter 1, id 5 is icon 20. The level must exist in the database, since the pointer is
// followed unchecked. What comes back is the database's own level, so a change made through it is
// seen by the board and the window.
LevelAsset& KnightLevel(int chapter, int id) { return *WorldDatabase::PeekLevelAt(1, 0, chapter, id); }

}  // namespace

// Fixture for the board and its stage window. SetUp prepares the engine and the list of scenes;
// the pointers below stay null until a test calls Open, which suits tests that must set stored
// keys or wins before the scene loads. The tour tests load the scene themselves, because they need
// to see its first frames.
class LevelsTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // The icons are tappable bodies with an animator.
        engine::RegisterPhysicsTypes();
        // The types are registered before any test loads the board, whose scene file names them.
        engine::RegisterAnimationTypes();
        engine::RegisterAudioTypes();
        engine::InstallPhysics(eng);
        engine::InstallAnimation(eng);
        std::vector<std::string> build;
        for (const char* s :
             {"Splash 1", "Splash 2", "hq", "loadScene", "Mundo", "Tutorial", "LevelBase", "Levels", "levels/w1c0c0l1",
              "levels/w1c0c0l2", "levels/w1c0c0l3", "levels/w1c0c0l4", "levels/w1c1c0l1"})
            build.push_back(std::string("scenes/") + s + ".yaml");
        // The list decides which levels count as built. The Knight's levels 1 to 4 of the first
        // chapter are here and level 5 is not, which the "COMING SOON" test relies on.
        eng.world().SetBuild(build);
        // The block is static state that outlives a test. One that ended with the stage window
        // open would otherwise leave the icons of the next test deaf to taps.
        MenuInput::SetStopAllInteraction(false);
    }

    /// The board's scene with a hub that shows world 1; the unlock pass runs to its end.
    void Open() {
        ASSERT_NE(eng.world().LoadSceneNow("Levels"), nullptr);
        board = eng.world().FindOfType<LevelBoard>();
        counter = eng.world().FindOfType<StarCounter>();
        // Both this and the lookups above need the scene loaded. Should the assert below fail, it
        // returns from Open alone, and the test goes on with what was found.
        window = StageInfoScript::Instance();
        ASSERT_TRUE(board && counter && window);
        // Stands in the loaded scene as the map would: one world whose icons are the board's own.
        // The counter is handed the hub before time runs, as the pass works over it.
        hub = &engine::Object::Create("MapHub").Add<WorldMove>();
        hub->worlds.resize(1);
        hub->worlds[0].allStages = &board->object();
        hub->worlds[0].stage = board->Icons();
        counter->wm = hub;
        // Long enough for the pass, which is spread over time; the assert after it catches a pass
        // that has grown longer.
        Seconds(4);
        ASSERT_FALSE(counter->Evaluating());
    }

    LevelScript& Icon(int position) { return *board->Icons().at(static_cast<size_t>(position)); }
    // Sprites 0 to 3 are the badges of the four places in a row, the position modulo 4, so icon 7
    // takes badge 3, the bonus. Sprite 4 is the badge of any locked icon.
    std::shared_ptr<engine::render::Sprite> Badge(int i) { return counter->Icons->GetAt(i); }
    bool Shown(const engine::Ref<engine::Object>& o) { return o && o->ActiveInHierarchy(); }
    // Empty when no dialog is open, so a test can compare titles without first asking whether
    // there is one.
    std::string DialogTitle() {
        auto* c = Torvane::PopUp::PopUpController::Instance();
        return c && c->IsOpen() ? c->title->Text() : std::string();
    }
    void PressDialogClose() { Torvane::PopUp::PopUpController::Instance()->button0.button->Press(); }
    int StarsShown(LevelScript& icon) {
        int n = 0;
        // Reads the star's own switch, so the count holds even for an icon on a hidden page.
        for (auto& s : icon.starsIcon) n += s->ActiveSelf() ? 1 : 0;
        return n;
    }

    LevelBoard* board = nullptr;
    StarCounter* counter = nullptr;
    StageInfoScript* window = nullptr;
    WorldMove* hub = nullptr;
};

TEST_F(LevelsTest, BoardHoldsSixChaptersOfSixteenInRowsOfThreeAndABonus) {
    Open();
    // Six chapters of four rows, a row being three levels and a bonus: 6 x 4 x 4 = 96.
    ASSERT_EQ(board->Icons().size(), 96u);
    ASSERT_EQ(counter->allStages.size(), 1u);
    const auto& chapters = counter->allStages[0].capitulos;
    ASSERT_EQ(chapters.size(), 6u);
    EXPECT_EQ(chapters[1].neededStars, 20);
    // The first chapter has no lock object at all, so code that walks the locks starts at chapter
    // 1 or checks for null.
    EXPECT_FALSE(chapters[0].chapterLock);
    for (const Chapter& c : chapters) {
        ASSERT_EQ(c.rows.size(), 4u);
        for (const Row& r : c.rows) {
            EXPECT_EQ(r.levels.size(), 3u);
            EXPECT_TRUE(r.bonus->Get<LevelScript>()->isBonus());
        }
    }
    // Icon 20 is the Knight's second chapter, level 5, which the player knows as 21.
    EXPECT_EQ(Icon(20).stageNumber, 5);
    EXPECT_EQ(Icon(20).Level(), &KnightLevel(1, 5));
    // One image a digit of the number the player sees: icon 20 shows "21" and needs two, icon 3
    // shows "4" and needs one.
    EXPECT_EQ(Icon(20).numberImage.size(), 2u);
    EXPECT_EQ(Icon(3).numberImage.size(), 1u);
    EXPECT_TRUE(Icon(3).object().CompareTag("Fase"));
}

TEST_F(LevelsTest, FreshGameOpensOnlyTheFirstLevelAndLocksEveryChapterThatNeedsStars) {
    Open();
    EXPECT_EQ(CurrentStars::Stars(), 0);
    const auto& chapters = counter->allStages[0].capitulos;
    for (size_t c = 1; c < chapters.size(); ++c) {
        EXPECT_TRUE(chapters[c].chapterLock->ActiveSelf()) << "chapter " << c;
        // The chapter's first icon is switched off while its lock stands, not merely drawn as
        // locked.
        EXPECT_FALSE(Icon(static_cast<int>(c) * 16).object().ActiveSelf()) << "chapter " << c;
    }
    EXPECT_TRUE(Icon(0).isUnlocked);
    EXPECT_EQ(Icon(0).badgeImage->sprite, Badge(0));
    EXPECT_TRUE(Icon(0).numberImage[0]->object().ActiveSelf());
    for (int s = 1; s < 96; ++s) {
        EXPECT_FALSE(Icon(s).isUnlocked) << s;
        EXPECT_EQ(Icon(s).badgeImage->sprite, Badge(4)) << s;
    }
    // A locked icon hides its number; the open first icon above shows it.
    EXPECT_FALSE(Icon(1).numberImage[0]->object().ActiveSelf());
    // Counts the first level, which is open without any win.
    EXPECT_EQ(PrefKeys::LevelsUnlocked(), 1);
}

TEST_F(LevelsTest, WinsOpenTheNextLevelsTheBonusOfThreeStarredLevelsAndAChapterByStars) {
    // 2 + 9 x 3 = 29 stars from complete levels; an incomplete level's met challenge counts nothing.
    Win(KnightLevel(0, 1), 2);
    // Ids 4, 8 and 12 are the bonuses and get no win. Row one has 2 + 3 + 3 stars, so bonus 4
    // stays shut; rows two and three are full, so 8 and 12 open. Level 13 being complete opens 14,
    // which gives the 13 unlocked levels counted below.
    for (int id : {2, 3, 5, 6, 7, 9, 10, 11, 13}) Win(KnightLevel(0, id), 3);
    // Stores a met challenge without SetStageComplete, so the star must stay out of the total and
    // level 15 must stay shut.
    KnightLevel(0, 14).SetChallenge(1, 1);
    KnightLevel(0, 14).SaveDataToPrefs();
    Open();
    EXPECT_EQ(CurrentStars::Stars(), 29);
    // The total of 29 lies between the needs of the two chapters, 20 and 44, so one lock goes and
    // the next remains.
    EXPECT_FALSE(counter->allStages[0].capitulos[1].chapterLock->ActiveSelf()) << "20 stars open chapter 2";
    EXPECT_TRUE(counter->allStages[0].capitulos[2].chapterLock->ActiveSelf()) << "44 stars open chapter 3";

    EXPECT_EQ(StarsShown(Icon(0)), 2);
    EXPECT_EQ(StarsShown(Icon(1)), 3);
    EXPECT_FALSE(Icon(3).isUnlocked) << "level 1 holds two stars only";
    EXPECT_TRUE(Icon(7).isUnlocked);
    EXPECT_EQ(Icon(5).badgeImage->sprite, Badge(1));
    EXPECT_EQ(Icon(6).badgeImage->sprite, Badge(2));
    EXPECT_EQ(Icon(7).badgeImage->sprite, Badge(3));
    EXPECT_TRUE(Icon(13).isUnlocked) << "the level after a complete one";
    EXPECT_FALSE(Icon(14).isUnlocked);
    // 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14
    EXPECT_EQ(PrefKeys::LevelsUnlocked(), 13);

    Win(KnightLevel(0, 14), 1);
    // Runs a second pass over the same board, and again it needs time to finish. The new win opens
    // level 15, so the unlocked count goes from 13 to 14 while the star total keeps its old 29.
    counter->EvaluateStages();
    Seconds(4);
    EXPECT_EQ(CurrentStars::Stars(), 29) << "the total is recounted when the map starts, not by a pass";
    EXPECT_EQ(PrefKeys::LevelsUnlocked(), 14);
}

TEST_F(LevelsTest, ChapterLockFlagsByStarsByCharacterOrNever) {
    Open();
    // Set after Open, because the map's start recounts the stars and would overwrite it.
    CurrentStars::SetStars(30);
    ChapterLock& lock = *counter->allStages[0].capitulos[1].chapterLock->Get<ChapterLock>();
    // Type 0 compares stars and includes the edge: 30 stars open a lock of 30 but not one of 31.
    // Type 1 asks for a character and type 2 stays shut. The cases reuse one lock and alternate
    // between open and shut, so Verify must also take back an earlier yes.
    struct Case {
        int type, number;
        bool open;
    } cases[] = {{0, 30, true}, {0, 31, false}, {1, BlackKnight, true}, {1, ChubbyKnight, false}, {2, 0, false}};
    for (const Case& c : cases) {
        lock.lockType = c.type;
        lock.number = c.number;
        lock.Verify();
        EXPECT_EQ(lock.IsUnlocked(), c.open) << c.type << " " << c.number;
    }
}

TEST_F(LevelsTest, TappingAnIconOpensItsWindowItsLockedLayoutOrRefuses) {
    Open();
    Icon(0).Interact();
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(window->Level(), &KnightLevel(0, 1));
    EXPECT_FALSE(Shown(window->lockedBoard));
    EXPECT_TRUE(MenuInput::StopAllInteraction());
    // The tap also records the number of the entered level in a static, which the test can read
    // without the icon.
    EXPECT_EQ(LevelScript::currentNumber, 1);
    window->Close();
    Seconds(0.2);

    Icon(2).Interact();
    EXPECT_TRUE(Shown(window->lockedBoard));
    EXPECT_EQ(window->lockedText->Text(),
              "<align=center>LEVEL 3 LOCKED!</align>\n\nTo play this LEVEL, complete the previous one!");
    EXPECT_FALSE(Shown(window->challengesRegion));
    EXPECT_EQ(window->stageIcon->sprite, Badge(4));
    // The tab is hidden by its alpha, 0 for an ordinary level and 1 for a bonus, and not by
    // switching it off.
    EXPECT_FLOAT_EQ(window->bonusTab->alpha, 0);

    // Stepping on: the window is open and has blocked the map, yet its own stepping opens icons.
    Icon(3).VerifyCanEnterLevel();
    EXPECT_EQ(
        window->lockedText->Text(),
        "<align=center>LEVEL 4 LOCKED!</align>\n\nTo play this BONUS LEVEL, get 3 stars in the previous 3 levels!");
    EXPECT_FLOAT_EQ(window->bonusTab->alpha, 1);
    // From the second chapter on the text counts on as the icon does: its fourth level is the 20th.
    Icon(19).VerifyCanEnterLevel();
    EXPECT_EQ(
        window->lockedText->Text(),
        "<align=center>LEVEL 20 LOCKED!</align>\n\nTo play this BONUS LEVEL, get 3 stars in the previous 3 levels!");
    window->Close();
    Seconds(0.2);

    // Differs from isUnlocked: an icon that is merely locked opens the window in its locked
    // layout, while one that cannot be unlocked yet is refused with a dialog and no window.
    Icon(1).canBeUnlocked = false;
    Icon(1).Interact();
    EXPECT_EQ(DialogTitle(), "LOCKED LEVEL!");
    EXPECT_FALSE(window->IsOpen());
}

TEST_F(LevelsTest, ATapWhileTheMapIsBlockedDoesNothingAndTheTutorialIconStartsTheTutorial) {
    Open();
    MenuInput::SetStopAllInteraction(true);
    Icon(0).Interact();
    EXPECT_FALSE(window->IsOpen());
    MenuInput::SetStopAllInteraction(false);
    Seconds(0.2);
    // The tutorial's icon is held by the board apart from the chapter icons and goes straight to a
    // load, without the stage window between.
    board->tutorial->Get<LevelScript>()->Interact();
    ASSERT_FALSE(LoadScript::sceneNames.empty());
    EXPECT_EQ(LoadScript::sceneNames.front().name, "Tutorial");
}

TEST_F(LevelsTest, WindowShowsTheNumberWithinTheCharactersChaptersAndDashesBeforeAWin) {
    Open();
    window->OpenStageInfo(&KnightLevel(1, 3));
    // Chapter 1, id 3 is 16 + 3 = 19 to the player, and the third place in its row, hence badge 2
    // on the next line.
    EXPECT_EQ(window->stageNumber->Text(), "19");
    EXPECT_EQ(window->stageIcon->sprite, Badge(2));
    EXPECT_EQ(window->highScore->Text(), "-");
    EXPECT_EQ(window->deathCount->Text(), "-");
    for (auto& star : window->starImages) EXPECT_FALSE(star->Enabled());
    // The video button belongs to bonus levels, and level 3 of a row is not one.
    EXPECT_FALSE(window->videoAdGetLife->object().ActiveSelf());

    LevelAsset& won = KnightLevel(0, 2);
    Win(won, 3);
    won.SetHighScore(1234);
    won.SetDeaths(7);
    won.SaveDataToPrefs();
    // Opened over the window already showing another level, so the dashes must give way to this
    // level's figures with no close between.
    window->OpenStageInfo(&won);
    EXPECT_EQ(window->highScore->Text(), "1234");
    EXPECT_EQ(window->deathCount->Text(), "7");
}

TEST_F(LevelsTest, StarsPopInOncePerOpening) {
    Open();
    LevelAsset& level = KnightLevel(0, 1);
    Win(level, 2);
    // Reads the scale as it stands at the call, which tells a star in mid-pop (below 0.9) from one
    // at rest (1).
    auto scale = [&](int i) { return window->starImages[static_cast<size_t>(i)]->transform().LocalScale().x; };
    window->OpenStageInfo(&level);
    EXPECT_TRUE(window->starImages[1]->Enabled());
    // The win has two stars, so the third image stays disabled rather than small.
    EXPECT_FALSE(window->starImages[2]->Enabled());
    Step();
    EXPECT_LT(scale(0), 0.9f) << "the first star pops in";
    Seconds(1.5);
    EXPECT_FLOAT_EQ(scale(0), 1);

    window->OpenStageInfo(&level);
    Step();
    EXPECT_FLOAT_EQ(scale(0), 1) << "opening again without closing pops nothing";

    // Close alone must rearm the stars: no time passes before the window opens again.
    window->Close();
    window->OpenStageInfo(&level);
    Step();
    EXPECT_LT(scale(1), 0.9f) << "after a close the stars pop in again";
}

TEST_F(LevelsTest, ChallengeRowsShowResultsAgainstGoalsAndTheBeatRowItsOwnText) {
    Open();
    LevelAsset& level = KnightLevel(0, 1);
    // Replaces the challenges in the database's level, so the goals are known here and do not
    // depend on the level's own data.
    level.Challenges() = {{ChallengeType::BEAT, 1}, {ChallengeType::TIME, 45}, {ChallengeType::COMBO, 6}};
    auto& rows = window->challengeGroups;
    struct Case {
        int time;  // the stored result; -1 none
        const char* amount;
        bool yellow;
    } cases[] = {{40, "40 / 45s", true}, {-1, "0 / 45s", false}, {50, "50 / 45s", false}};
    // 40 is within 45 seconds and turns the row yellow, and 50 is over. A result of -1 is below
    // the goal too, but means there is none: it shows as 0 and must not count as met.
    for (const Case& c : cases) {
        level.SetStageComplete(1);
        level.SetChallenge(1, c.time);
        level.SaveDataToPrefs();
        window->OpenStageInfo(&level);
        EXPECT_EQ(rows[1]._name->Text(), "Time");
        EXPECT_EQ(rows[1]._amount->Text(), c.amount);
        // Yellow is told by its low blue, which leaves the exact shade free to change.
        EXPECT_EQ(rows[1]._amount->color.b < 0.5f, c.yellow) << c.amount;
        // A pointer to member chooses between the two sprites of entry 0, the Time entry, so the
        // row's icon must change together with its colour.
        EXPECT_EQ(rows[1]._icon->sprite,
                  window->starChallenges[0].*(c.yellow ? &StageInfoScript::StarChallenges::_challengeIconComplete
                                                       : &StageInfoScript::StarChallenges::_challengeIcon));
    }
    EXPECT_EQ(rows[0]._name->Text(), "Beat the level!");
    EXPECT_FALSE(rows[0]._sign->object().ActiveSelf());
    // The beat row has no result to show against a goal; its sign is hidden and its amount is the
    // fixed text of entry 3.
    EXPECT_EQ(rows[0]._amount->Text(), window->starChallenges[3]._amountConfig);
    EXPECT_EQ(rows[2]._name->Text(), "Combo");
    // No combo was stored for this level, so the row shows 0 against the goal.
    EXPECT_EQ(rows[2]._amount->Text(), "0 / 6");
}

TEST_F(LevelsTest, PlayTappedTwiceLoadsTheLevelOnce) {
    Open();
    window->OpenStageInfo(&KnightLevel(0, 1));
    // The list of requested scenes is static and may hold earlier names; emptied, it counts just
    // the presses below.
    LoadScript::sceneNames.clear();
    window->playBtn->Press();
    window->playBtn->Press();
    Step();
    window->playBtn->Press();
    Step();
    // One load puts two names in the list, the level's first. Two presses in one frame and a third
    // a frame later must leave it at 2, where repeated loads would add more.
    ASSERT_EQ(LoadScript::sceneNames.size(), 2u);
    EXPECT_EQ(LoadScript::sceneNames[0].name, "w1c0c0l1");
    EXPECT_EQ(WorldDatabase::CurrentLevel(), &KnightLevel(0, 1));
}

TEST_F(LevelsTest, ALevelNotYetBuiltSaysSoAndLoadsNothing) {
    Open();
    // Level 5 has no scene in the fixture's build list, although the database knows it.
    window->OpenStageInfo(&KnightLevel(0, 5));
    LoadScript::sceneNames.clear();
    window->playBtn->Press();
    EXPECT_EQ(DialogTitle(), "COMING SOON");
    EXPECT_TRUE(LoadScript::sceneNames.empty());
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(window->playBtn->IsInteractable());
}

TEST_F(LevelsTest, BonusLevelAsksForAVideoAgainAfterTheDialogWasClosed) {
    Open();
    // Level 4 is a bonus whose scene is in the build list, so the question about the video is what
    // holds the load back, not a missing scene.
    window->OpenStageInfo(&KnightLevel(0, 4));
    EXPECT_TRUE(window->videoAdGetLife->object().ActiveSelf());
    LoadScript::sceneNames.clear();
    window->playBtn->Press();
    EXPECT_EQ(DialogTitle(), "BONUS LEVEL");
    PressDialogClose();
    Seconds(0.5);
    // Closing the dialog must end the request. While one is pending, play does not start another,
    // and the second press below would bring no dialog.
    EXPECT_FALSE(window->Requesting());
    EXPECT_TRUE(window->IsOpen());
    window->playBtn->Press();
    EXPECT_EQ(DialogTitle(), "BONUS LEVEL");
    EXPECT_TRUE(LoadScript::sceneNames.empty());
}

// A level, the character active when play is pressed, and whether the player is then asked to
// change.
struct CharacterCase {
    const char* name;
    int character;  // the chapter list of the level, whose first level it is
    Characters active;
    bool asked;
};

// GoogleTest finds this by overload and prints the case by name; without it a failure would show
// the struct's raw bytes.
void PrintTo(const CharacterCase& c, std::ostream* os) { *os << c.name; }

// One case a test: a level that goes on loads, and the loading scene replaces the map.
class CharacterQuestionTest : public LevelsTest, public ::testing::WithParamInterface<CharacterCase> {};

TEST_P(CharacterQuestionTest, PlayAsksForTheNeededCharacterOnlyWhenTheActiveOneCannotPlayTheLevel) {
    const CharacterCase& c = GetParam();
    Open();
    CharacterChange::SetActiveChar(c.active);
    // Takes the first level of the given character's list, in his first chapter; the Knight's list
    // is 0 and the Black Knight's is 1.
    window->OpenStageInfo(WorldDatabase::PeekLevelAt(1, c.character, 0, 1));
    LoadScript::sceneNames.clear();
    window->playBtn->Press();
    Step();
    // The two checks tie the outcomes together: either the dialog stands and nothing was
    // requested, or a load was requested and there is no dialog.
    EXPECT_EQ(DialogTitle() == "Wrong Character", c.asked);
    EXPECT_EQ(LoadScript::sceneNames.empty(), c.asked);
    if (!c.asked) return;
    // Refused: the window stays with the same character, and play can be asked again.
    PressDialogClose();
    Seconds(0.5);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_FALSE(window->Requesting());
    EXPECT_EQ(CharacterChange::ActiveChar(), c.active);
    window->playBtn->Press();
    EXPECT_EQ(DialogTitle(), "Wrong Character");
}

INSTANTIATE_TEST_SUITE_P(Characters, CharacterQuestionTest,
                         ::testing::Values(
                             // A later character plays the levels of those before him.
                             CharacterCase{"BlackKnightLevelWithTheJester", 1, Jester, false},
                             CharacterCase{"BlackKnightLevelWithTheKnight", 1, Knight, true},
                             // The Chubby Knight plays the levels that ask for nobody.
                             CharacterCase{"KnightLevelWithTheChubbyKnight", 0, ChubbyKnight, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Tours ----

struct TourCase {
    // The stored keys before the map opens, and what must follow. The numbers for an absent key
    // differ because 0 and -1 are real values of the tutorial's key, so it takes -2.
    const char* name;
    int first;     // "TdM1Access"; 0 absent
    int tutorial;  // "stgComplt0"; -2 absent
    int second;    // "TdM2Access"; 0 absent
    bool touring;
    // The first key after one frame. It moves from 1 to 2 when the tutorial is complete, and a
    // first visit writes 1.
    int firstAfter;
};

void PrintTo(const TourCase& c, std::ostream* os) { *os << c.name; }

class TourChoiceTest : public LevelsTest, public ::testing::WithParamInterface<TourCase> {};

TEST_P(TourChoiceTest, KeysChooseTheTour) {
    const TourCase& c = GetParam();
    if (c.first) PlayerPrefs::SetInt(PrefKeys::TDM_FIRSTACCESS, c.first);
    if (c.tutorial != -2) PlayerPrefs::SetInt(PrefKeys::LVL_TUTORIALCOMPLETE, c.tutorial);
    if (c.second) PlayerPrefs::SetInt(PrefKeys::TDM_SECONDACCESS, c.second);
    // Loads the scene directly instead of through Open, so the keys are read with one frame run
    // and before a tour can get further.
    ASSERT_NE(eng.world().LoadSceneNow("Levels"), nullptr);
    Step();
    EXPECT_EQ(GuidedTour::Touring(), c.touring);
    // A tour blocks the map for as long as it runs, so the two flags must agree in both outcomes.
    EXPECT_EQ(MenuInput::StopAllInteraction(), c.touring);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::TDM_FIRSTACCESS), c.firstAfter);
    // On a first visit the absent tutorial key is written as -1, which keeps "not entered" apart
    // from the 0 of a tutorial entered but not won.
    if (c.tutorial == -2 && !c.first) EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::LVL_TUTORIALCOMPLETE), -1);
}

INSTANTIATE_TEST_SUITE_P(Tours, TourChoiceTest,
                         ::testing::Values(TourCase{"FirstVisit", 0, -2, 0, true, 1},
                                           TourCase{"AfterTheTutorial", 1, 1, 2, true, 2},
                                           TourCase{"StoreTour", 1, -1, 2, true, 1},
                                           TourCase{"StoreTourDone", 2, 1, 3, false, 2},
                                           TourCase{"TutorialEnteredNotWon", 1, 0, 0, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelsTest, StoreTourShowsItsFourMessagesOneAtATimeAndIsSavedAsDone) {
    // First access at 2 means the opening tour is over, and second access at 2 that the store tour
    // is due. Its end writes 3.
    PlayerPrefs::SetInt(PrefKeys::TDM_FIRSTACCESS, 2);
    PlayerPrefs::SetInt(PrefKeys::TDM_SECONDACCESS, 2);
    ASSERT_NE(eng.world().LoadSceneNow("Levels"), nullptr);
    auto* wait = eng.world().FindOfType<WaitTillPress>();
    ASSERT_NE(wait, nullptr);
    // Made after the load and before the first frame, so the tour finds it. It starts at world 2
    // so that the 0 checked at the end can only come from the tour.
    WorldMove& map = engine::Object::Create("MapHub").Add<WorldMove>();
    map.worldIndex = 2;
    Step();
    ASSERT_TRUE(GuidedTour::Touring());
    // The screen the map must stand on after the press that closes message i: three menus in turn,
    // then the world again.
    const Telas after[] = {Telas::Loja, Telas::CharacterSelection, Telas::CameraSelection, Telas::World};
    // Reads the file itself as raw bytes, not through PlayerPrefs, so a value changed only in
    // memory does not pass for a saved one.
    auto saved = [] {
        std::ifstream f(PlayerPrefs::FileName(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    std::string before;
    for (int i = 0; i < 4; ++i) {
        // Taken just before the last message, so a difference at the end comes from finishing the
        // tour and not from its earlier steps.
        if (i == 3) before = saved();
        Seconds(1.5);
        ASSERT_TRUE(wait->window->ActiveSelf()) << "message " << i;
        for (int m = 0; m < 4; ++m) EXPECT_EQ(wait->tourMessages[static_cast<size_t>(m)]->ActiveSelf(), m == i);
        ASSERT_TRUE(wait->pressToContinueBtn->object().ActiveInHierarchy()) << "its button, a frame after";
        wait->pressToContinueBtn->Press();
        EXPECT_FALSE(wait->window->ActiveSelf());
        Seconds(0.15);
        // The window may already be up again with the next message, so this fails only if it is up
        // with the one just dismissed.
        EXPECT_FALSE(wait->window->ActiveSelf() && wait->tourMessages[static_cast<size_t>(i)]->ActiveSelf())
            << "the tour moved on";
        EXPECT_EQ(map.currentScreen, after[i]) << "message " << i;
    }
    EXPECT_EQ(map.worldIndex, 0) << "the tour ends before the first castle";
    Seconds(1.5);
    EXPECT_FALSE(GuidedTour::Touring());
    EXPECT_FALSE(wait->object().ActiveSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::TDM_SECONDACCESS), 3);
    EXPECT_NE(saved(), before) << "the end of the tour is saved at once";
}

TEST_F(LevelsTest, ArrowsStopAtTheEndsOfTheShownWorldsIcons) {
    Open();
    hub->worlds.resize(2);  // a padlocked second world, with no icons
    // Position 0 has nothing before it and 95, the last of 96, nothing after it. In the last case
    // the hub shows the world without icons while the window holds icon 40 of the first: one can
    // step back but not on.
    struct Case {
        int world, position;  // the shown world, and the icon entered in world 1
        bool prev, next;
    } cases[] = {{0, 0, false, true}, {0, 40, true, true}, {0, 95, true, false}, {1, 40, true, false}};
    for (const Case& c : cases) {
        hub->worldIndex = c.world;
        // The flags are forced because a fresh game has only the first level open, and the arrows
        // are to be judged on the ordinary layout.
        Icon(c.position).canBeUnlocked = true;
        Icon(c.position).isUnlocked = true;
        Icon(c.position).VerifyCanEnterLevel();
        ASSERT_TRUE(window->IsOpen());
        EXPECT_EQ(window->prevBtn->IsInteractable(), c.prev) << c.world << " " << c.position;
        EXPECT_EQ(window->nextBtn->IsInteractable(), c.next) << c.world << " " << c.position;
        // The arrow's animation runs exactly when the arrow can be pressed.
        EXPECT_EQ(window->nextBtn->object().Get<TransformAnimation>()->Enabled(), c.next);
    }
}

TEST_F(LevelsTest, IconsOfAPageNotShownWhenTheBoardOpensPopInWhenItIsTurnedTo) {
    Open();
    auto& icons = hub->object().Add<IconScript>();
    // Set by hand before Show, since this IconScript is added by the test and the hub is where it
    // finds the icons.
    icons.wm = hub;
    // The pager shows one chapter at a time: the second chapter's page is hidden as the board opens.
    engine::Object& second = Icon(16).object().transform().Parent()->object();
    second.SetActive(false);
    icons.Show();
    // Lets the fade finish while the second page is still hidden, so its icons cannot rely on
    // being reached after the page is turned.
    Seconds(2);
    second.SetActive(true);
    // An icon of the page shown from the start, then the first and last of the second. No frame
    // runs after the page is switched on, so their flag must hold at once.
    for (int position : {0, 16, 31}) {
        auto* animator = Icon(position).object().GetInChildren<engine::Animator>(true);
        ASSERT_TRUE(animator);
        EXPECT_TRUE(animator->GetBool("Fade")) << "icon " << position;
    }
}
