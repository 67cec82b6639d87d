// The character choice: the active character stored and the stand following it, the cards' actions
// with the Chubby Knight's videos, the question that asks for a level's character (also with no map
// around it), the cards' drawing, and the camera choice's presets.
#include "core/camera_database.h"
#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "engine/animation/animator.h"
#include "menus/characters/change_character.h"
#include "menus/characters/char_selection_visual.h"
#include "menus/characters/character_change.h"
#include "menus/characters/character_script.h"
#include "menus/map/world_move.h"
#include "menus/store/store.h"
#include "store_bench.h"
#include "ui/multipage_window.h"
#include "ui/pop_up_script.h"

using Ledgerwick::PlayerPrefs;

namespace {

// The position in this list is the character's number, so the order has to match the Characters
// values that index it. The same name serves the figure on the stand and the card: 3 gives
// /CharacterStand/IronJester and Page1/IronJester.
const char* const kStand[] = {"Knight", "BlackKnight", "Jester", "IronJester", "ChubbyKnight"};

class CharactersTest : public StoreBenchTest {
protected:
    CharacterChange& Owner() { return Get<CharacterChange>("/Characters"); }
    // Cards 0 to 2 lie on the first page and 3 and 4 on the second. The number goes straight into
    // kStand, so it has to be between 0 and 4.
    ChangeCharacter& Card(int c) {
        const std::string page = c < 3 ? "Page0/" : "Page1/";
        return Get<ChangeCharacter>("/CharSelect/Window/Pages/" + page + kStand[c]);
    }
    // Empty when there is no pop-up owner, no banner object or a banner that is switched off, so a
    // text left on a hidden banner does not count as shown.
    std::string Banner() {
        PopUpScript* owner = PopUpScript::Instance();
        return owner && owner->popUpBanner && owner->popUpBanner->Enabled() ? owner->bannerMsg->Text() : "";
    }
    bool Idles(int c) { return Find(std::string("/CharacterStand/") + kStand[c]).Get<engine::Animator>()->Enabled(); }
    /// The question's answer, run on a component of the bench as a level's routine would.
    std::optional<bool> Ask(int required, engine::Component& runner) {
        // Shared ownership, because the routine can still be waiting on an open question when this
        // helper returns, and its callback then writes here. An empty optional means that no
        // answer has come.
        auto answer = std::make_shared<std::optional<bool>>();
        runner.StartRoutine(CharacterChange::ChageCharacterToNeeded(required, [answer](bool go) { *answer = go; }));
        Step();
        return *answer;
    }
};

// Choosing through the owner and tapping a figure must both end in the same state: the active
// number, its display name and, on the stand, a single running animator.
TEST_F(CharactersTest, AChangeIsSavedAndOnlyTheChosenFigureIdles) {
    EXPECT_EQ(CharacterChange::ActiveChar(), Knight);
    Seconds(3);
    EXPECT_TRUE(Idles(0));
    EXPECT_FALSE(Idles(2)) << "after the first moments only the active figure moves";
    Owner().OnChangeOfCharacter(Jester);
    EXPECT_EQ(CharacterChange::ActiveChar(), Jester);
    EXPECT_EQ(CharacterChange::ActiveCharName(), "Jester");
    EXPECT_TRUE(SavedAs(PrefKeys::CHAR_ACTVCHAR, Jester));
    // Each of the five figures is compared with the choice, so one left idling from the character
    // before fails the test as surely as a Jester who stands still.
    for (int c = 0; c < 5; ++c) EXPECT_EQ(Idles(c), c == Jester) << kStand[c];
    // A tap on a figure chooses him too; one not yet the player's opens his card instead.
    Get<CharacterScript>("/CharacterStand/IronJester").Interact();
    EXPECT_EQ(CharacterChange::ActiveChar(), IronJester);
    EXPECT_EQ(CharacterChange::ActiveCharName(), "Iron Jester");
    Get<CharacterScript>("/CharacterStand/ChubbyKnight").Interact();
    Step();
    // The tap left the active character alone, since the Chubby Knight is not owned here. His card
    // is number 4, hence page index 1 below.
    EXPECT_EQ(CharacterChange::ActiveChar(), IronJester);
    auto& cards = Get<CharSelectionVisual>("/CharSelect");
    EXPECT_TRUE(cards.IsShown());
    EXPECT_EQ(cards.windowControler->PageIndex(), 1);
}

TEST_F(CharactersTest, ASavedCharacterThatDoesNotExistGivesWayToTheKnight) {
    // Written before the scene is loaded again, so that the load itself meets the bad number; the
    // five characters end at 4.
    PlayerPrefs::SetInt(PrefKeys::CHAR_ACTVCHAR, 9);
    ASSERT_NE(scene = eng.world().LoadSceneNow("StoreBench"), nullptr);
    Step();
    EXPECT_EQ(CharacterChange::ActiveChar(), Knight);
    // The fallback is written back as well, so the next load no longer finds the 9.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::CHAR_ACTVCHAR), Knight);
}

// One tap on a card and what must follow. A null title means that no dialog may open, and the
// message is then not read.
struct CardCase {
    const char* name;
    int card;
    std::optional<int> videos;  // "adsForChubby" before the tap
    const char* title;          // the dialog, or none
    const char* message;
    int activeAfter;
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure instead of
// the struct's raw bytes.
void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class CardTest : public CharactersTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(CardTest, ACardSelectsOrSaysWhyNot) {
    const CardCase& c = GetParam();
    // Without a value the preference stays unset, which is a different case from a stored 0: the
    // two give different messages.
    if (c.videos) PlayerPrefs::SetInt(PrefKeys::CHAR_ADSFOR_CHUBBY, *c.videos);
    Card(Knight).visual->Show();
    Step();
    // No card carries the number 10, so the Jester's card is tapped with 10 handed in. The number
    // passed must decide the outcome and not the card's own, or the Jester would become active.
    Card(c.card >= 10 ? Jester : c.card).Interact(c.card);
    Step();
    EXPECT_EQ(DialogOpen(), c.title != nullptr);
    if (c.title) {
        EXPECT_EQ(DialogText("TitleBanner/Text"), c.title);
        EXPECT_EQ(DialogText("Message"), c.message);
    }
    EXPECT_EQ(CharacterChange::ActiveChar(), c.activeAfter);
    EXPECT_EQ(Banner(), "") << "a card never shows the banner";
    auto events = Events("Interacted with Character");
    // A refused tap is logged as well as a successful one, once, and with the number that was
    // asked for. The assertion on the size also guards the index below.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["params"]["Selected Character"], c.card);
}

// The count in the message is 25 less the stored videos: 24 gives 1 and 0 gives 25. A stored 0
// already reads "Watch more", while the unset preference gets the wording for the first time.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardTest,
    ::testing::Values(CardCase{"OwnedSelectsAtOnce", BlackKnight, std::nullopt, nullptr, nullptr, BlackKnight},
                      CardCase{"ChubbyFirstTime", ChubbyKnight, std::nullopt, "Character not available!",
                               "Watch <size=120%><b>25</b></size> video ads to unlock this character!", Knight},
                      CardCase{"ChubbyOneMore", ChubbyKnight, 24, "Character not available!",
                               "Watch more <size=120%><b>1</b></size> video ads to unlock this character.", Knight},
                      CardCase{"ChubbyStartedAtNone", ChubbyKnight, 0, "Character not available!",
                               "Watch more <size=120%><b>25</b></size> video ads to unlock this character.", Knight},
                      CardCase{"NotInTheKingdom", 10, std::nullopt, "Character not available!",
                               "This character didn't reach the kingdom yet.", Knight}),
    [](const auto& info) { return std::string(info.param.name); });

// Reaching the number of videos is not the unlocking itself. The card invites a tap, the tap
// records the purchase, and the dialog's main button then makes him active.
TEST_F(CharactersTest, TwentyFiveVideosUnlockTheChubbyKnightAndHisOkSelectsHim) {
    PlayerPrefs::SetInt(PrefKeys::CHAR_ADSFOR_CHUBBY, 25);
    auto& cards = Get<CharSelectionVisual>("/CharSelect");
    cards.ShowPageOf(ChubbyKnight);
    Step();
    EXPECT_EQ(Text("/CharSelect/Window/Pages/Page1/ChubbyKnight/About"), "Tap to unlock!");
    auto& chubby = cards.groups[ChubbyKnight];
    // Still locked with all 25 videos stored, because nothing has been tapped yet.
    EXPECT_FALSE(chubby.Unlocked());
    Card(ChubbyKnight).Interact();
    Step();
    EXPECT_TRUE(InventoryScript::WasCharBought(ChubbyKnight));
    EXPECT_EQ(DialogText("TitleBanner/Text"), "Congratulations!");
    EXPECT_EQ(CharacterChange::ActiveChar(), Knight) << "only his OK selects him";
    PressDialog("Buttons/Main");
    EXPECT_EQ(CharacterChange::ActiveChar(), ChubbyKnight);
    EXPECT_TRUE(SavedAs(PrefKeys::CHAR_ACTVCHAR, ChubbyKnight));
    EXPECT_TRUE(SavedAs(PrefKeys::CHAR_CHUBBYKNIGHT, 1));
    EXPECT_EQ(Banner(), "");
    // The purchase was checked one frame after the tap; the card's own lock and selection are
    // checked after a further 1.2 s.
    Seconds(1.2);
    EXPECT_TRUE(chubby.Unlocked());
    EXPECT_TRUE(chubby.Selected());
    EXPECT_FALSE(cards.groups[Knight].Selected());
    EXPECT_EQ(Text("/CharSelect/Window/Pages/Page1/ChubbyKnight/About"), "Ready to run!");
}

TEST_F(CharactersTest, CardsDrawTheirLockAndSelectionAndOpenOnTheActivePage) {
    PlayerPrefs::SetInt(PrefKeys::CHAR_ADSFOR_CHUBBY, 23);
    // The change happens while the screen is hidden, so Show has to pick up the Iron Jester by
    // itself and turn to his page, the second.
    Owner().OnChangeOfCharacter(IronJester);
    auto& cards = Get<CharSelectionVisual>("/CharSelect");
    EXPECT_FALSE(Get<engine::widgets::Canvas>("/CharSelect").Enabled()) << "the screen starts hidden";
    cards.Show();
    Step();
    EXPECT_EQ(cards.windowControler->PageIndex(), 1);
    const auto& iron = cards.groups[IronJester];
    const auto& chubby = cards.groups[ChubbyKnight];
    const auto& knight = cards.groups[Knight];
    EXPECT_TRUE(iron.Selected());
    EXPECT_TRUE(iron.checkImg->ActiveSelf());
    EXPECT_TRUE(iron.selectedImg->object().ActiveSelf());
    EXPECT_EQ(iron.background->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(knight.Selected());
    // A card that is not selected is dimmed to 187 of 255, about 0.73, while the selected one
    // above keeps plain white.
    EXPECT_NEAR(knight.background->color.r, 187 / 255.0f, 1e-4);
    EXPECT_FALSE(chubby.Unlocked());
    EXPECT_TRUE(chubby.lockImg->object().ActiveSelf());
    EXPECT_EQ(Text("/CharSelect/Window/Pages/Page1/ChubbyKnight/About"), "2 videos left");
    // A locked card is never drawn selected.
    cards.ChangeActive(ChubbyKnight);
    EXPECT_FALSE(chubby.Selected());
    EXPECT_FALSE(chubby.checkImg->ActiveSelf());
    cards.Hide();
    EXPECT_FALSE(Get<engine::widgets::Canvas>("/CharSelect").Enabled());
}

// A level's character against the active one. With a question set, `answer` is not compared and
// the routine must still be waiting; with none, `answer` is the reply expected within one frame.
struct QuestionCase {
    const char* name;
    Characters active;
    int required;
    const char* question;  // none: answered at once
    std::optional<bool> answer;
};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

class QuestionTest : public CharactersTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(QuestionTest, AsksOnlyWhenTheActiveCharacterCannotPlayTheLevel) {
    const QuestionCase& c = GetParam();
    Owner().OnChangeOfCharacter(c.active);
    const auto answer = Ask(c.required, Owner());
    EXPECT_EQ(DialogOpen(), c.question != nullptr);
    if (c.question) {
        EXPECT_EQ(DialogText("TitleBanner/Text"), "Wrong Character");
        EXPECT_EQ(DialogText("Message"), c.question);
        EXPECT_FALSE(answer.has_value()) << "the routine waits for the player";
    } else {
        // Both sides are optionals, so a routine that has not replied fails here too instead of
        // passing for false.
        EXPECT_EQ(answer, c.answer);
    }
}

// The rule is not a plain ranking. Both Jesters may play a Black Knight level, but a level for one
// Jester does not accept the other, and the Knight's level takes the Chubby Knight without a
// question.
INSTANTIATE_TEST_SUITE_P(
    Questions, QuestionTest,
    ::testing::Values(
        QuestionCase{"JesterPlaysBlackKnight", Jester, BlackKnight, nullptr, true},
        QuestionCase{"KnightForBlackKnight", Knight, BlackKnight,
                     "You need the Black Knight in this level. Do you wanna change character?", std::nullopt},
        QuestionCase{"ChubbyForBlackKnight", ChubbyKnight, BlackKnight,
                     "You need the Black Knight in this level. Do you wanna change character?", std::nullopt},
        QuestionCase{"BlackKnightForJester", BlackKnight, Jester,
                     "You need the Jester to play this level. Do you wanna switch character?", std::nullopt},
        QuestionCase{"JesterForIronJester", Jester, IronJester,
                     "You need the Iron Jester to play this level. Do you wanna switch character?", std::nullopt},
        QuestionCase{"JesterAlreadyThere", Jester, Jester, nullptr, true},
        QuestionCase{"IronJesterForJester", IronJester, Jester,
                     "You need the Jester to play this level. Do you wanna switch character?", std::nullopt},
        QuestionCase{"IronJesterAlreadyThere", IronJester, IronJester, nullptr, true},
        QuestionCase{"ChubbyForJester", ChubbyKnight, Jester,
                     "You need the Jester to play this level. Do you wanna switch character?", std::nullopt},
        QuestionCase{"IronJesterPlaysBlackKnight", IronJester, BlackKnight, nullptr, true},
        QuestionCase{"AnyoneForTheKnight", ChubbyKnight, Knight, nullptr, true},
        QuestionCase{"ChubbyLevelWithoutHim", IronJester, ChubbyKnight, nullptr, false},
        QuestionCase{"ChubbyLevelWithHim", ChubbyKnight, ChubbyKnight, nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharactersTest, DecliningAnswersFalseAndAcceptingSwitchesWithTheBanner) {
    bool declined = false;
    auto answer = std::make_shared<std::optional<bool>>();
    // The third argument is a callback for a refusal. It runs in addition to the answer, which
    // still arrives as false.
    Owner().StartRoutine(CharacterChange::ChageCharacterToNeeded(
        Jester, [answer](bool go) { *answer = go; }, [&declined] { declined = true; }));
    Step();
    PressDialog("CloseButton");
    // An empty optional is not equal to false, so this also proves that the callback was called.
    EXPECT_EQ(*answer, false);
    EXPECT_TRUE(declined);
    EXPECT_EQ(CharacterChange::ActiveChar(), Knight);

    Seconds(1);
    // Clears the false left by the first question, so that the value read below can come from the
    // second one alone.
    answer->reset();
    Owner().StartRoutine(CharacterChange::ChageCharacterToNeeded(Jester, [answer](bool go) { *answer = go; }));
    Step();
    PressDialog("Buttons/Main");
    EXPECT_EQ(*answer, true);
    EXPECT_EQ(CharacterChange::ActiveChar(), Jester);
    EXPECT_TRUE(Idles(Jester));
    // A switch through the question announces itself with the banner, unlike a tap on a card.
    EXPECT_EQ(Banner(), "Jester selected");
}

// The question is a static routine and has to work without a CharacterChange instance: the switch,
// the saved preference and the banner must all come about with the owner destroyed.
TEST_F(CharactersTest, TheQuestionSwitchesWithNoMapAround) {
    // As inside a level: the map's owner of the character is gone.
    Find("/Characters").Destroy();
    Find("/CharacterStand").Destroy();
    Step();
    ASSERT_EQ(CharacterChange::Instance(), nullptr);
    auto answer = std::make_shared<std::optional<bool>>();
    // A routine needs a living component to run on. The owner is gone, so the store's screen lends
    // itself.
    Get<OpenLojaScreen>("/Store").StartRoutine(
        CharacterChange::ChageCharacterToNeeded(IronJester, [answer](bool go) { *answer = go; }));
    Step();
    PressDialog("Buttons/Main");
    EXPECT_EQ(*answer, true);
    EXPECT_EQ(CharacterChange::ActiveChar(), IronJester);
    EXPECT_TRUE(SavedAs(PrefKeys::CHAR_ACTVCHAR, IronJester));
    EXPECT_EQ(Banner(), "Iron Jester selected");
}

TEST_F(CharactersTest, CameraPresetsWrapBothWaysAndAMissingOneGivesWayToTheFirst) {
    // The indices below rest on four presets, 0 to 3.
    ASSERT_EQ(CameraDatabase::GetAssetCount(), 4);
    WorldMove hub;
    PlayerPrefs::SetInt(PrefKeys::SETNGS_CAMERA, 3);
    hub.InitCameraChoice();
    EXPECT_EQ(hub.camSelectionIndex, 3);
    // An argument of 1 goes forward, so 3 wraps to 0. Both 0 and -1 go back: the first takes 0
    // round to 3, the second takes 3 to 2.
    hub.ChangeCameraOption(1);
    EXPECT_EQ(hub.camSelectionIndex, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SETNGS_CAMERA), 0);
    hub.ChangeCameraOption(0);
    EXPECT_EQ(hub.camSelectionIndex, 3);
    hub.ChangeCameraOption(-1);
    EXPECT_EQ(hub.camSelectionIndex, 2);
    // Beyond the last preset, 3. The choice falls to 0 and the stored value is corrected with it.
    PlayerPrefs::SetInt(PrefKeys::SETNGS_CAMERA, 7);
    hub.InitCameraChoice();
    EXPECT_EQ(hub.camSelectionIndex, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SETNGS_CAMERA), 0);
}

}  // namespace
