// The settings window: its screens and the map's input block, the push and privacy switches, the
// progress reset, and the options panel's switches, quality cycle and pictures.
#include "core/settings.h"

#include <variant>

#include "core/gameplay_data.h"
#include "core/inventory_script.h"
#include "core/pref_keys.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "menus/settings/game_options.h"
#include "menus/settings/little_knight_script.h"
#include "services/game_center_manager.h"
#include "services/game_center_register_control.h"
#include "settings_fixture.h"
#include "ui/button_aids.h"
#include "ui/menu_input.h"
#include "ui/size_animations.h"

using Ledgerwick::PlayerPrefs;

namespace {

// Paths from the scene's root, handed to Shown, Press, Text and At. kPanel is built from kOptions,
// which works because constants of one file are initialised from top to bottom; keep it below.
const std::string kMain = "Window/Settings/Panel/Main";
const std::string kOptions = "Window/Settings/Panel/Options";
const std::string kGame = "Window/Settings/Panel/Game";
const std::string kPanel = kOptions + "/OptionsPanel";

TEST_F(SettingsWindowTest, StepsThroughTheScreensAndHoldsTheMapUntilClosed) {
    Open();
    // The window is still hidden after Open; tab->Interact is what shows it, so the tests that
    // need a screen call both, in that order.
    EXPECT_FALSE(Shown("Window"));
    // Stands for the map's buttons: its Enabled flag goes off while the window is up and on again
    // at closing. It is asserted here because the pointer is used further down.
    auto* hud = eng.world().FindOfType<SizeLerpAnimation>();
    ASSERT_NE(hud, nullptr);

    tab->Interact();
    Step();
    EXPECT_TRUE(Shown(kMain));
    EXPECT_FALSE(Shown(kOptions));
    // The block on the map is a state of its own, read apart from the window's visibility: it is
    // still on a second after opening and outlives the closing by a moment.
    EXPECT_TRUE(MenuInput::StopAllInteraction());

    Press(kMain + "/Options");
    EXPECT_EQ(tab->screen, SettingsTab::SettingsScreen::Options);
    EXPECT_FALSE(Shown(kMain));
    EXPECT_TRUE(Shown(kOptions));
    Press(kOptions + "/Back");
    EXPECT_TRUE(Shown(kMain));
    EXPECT_FALSE(Shown(kOptions));
    Press(kMain + "/Game");
    EXPECT_TRUE(Shown(kGame));
    // The map's buttons have gone; the window still holds the map.
    Seconds(1);
    EXPECT_FALSE(hud->Enabled());
    EXPECT_TRUE(MenuInput::StopAllInteraction());

    // Two steps back: the main screen, then the window closes and the map comes back 0.1 s later.
    tab->BackBtn();
    EXPECT_TRUE(Shown(kMain));
    EXPECT_TRUE(Shown("Window"));
    // From the main screen the same call closes the window instead of changing the screen. The
    // buttons are enabled by the next step, while the block is only read after 0.2 s, twice the
    // 0.1 s it lasts.
    tab->BackBtn();
    Step();
    EXPECT_FALSE(Shown("Window"));
    EXPECT_TRUE(hud->Enabled()) << "the map's buttons scale in again";
    Seconds(0.2);
    EXPECT_FALSE(MenuInput::StopAllInteraction());
    // The message after << is evaluated only when the check fails, so errors.front() is not called
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SettingsWindowTest, OpensNeverOverTheStoreAndAlwaysAgainOnTheSettings) {
    Open();
    // With the store open, Interact must do nothing at all: a block set without a window would
    // leave the map dead to touches.
    OnMap("Hud/Store").SetActive(true);
    tab->Interact();
    Step();
    EXPECT_FALSE(Shown("Window"));
    EXPECT_FALSE(MenuInput::StopAllInteraction());
    OnMap("Hud/Store").SetActive(false);

    // A tab left open, and a screen left open, are gone at the next opening.
    tab->Interact();
    Press(kMain + "/Statistics");
    EXPECT_TRUE(Shown("Window/Stats"));
    EXPECT_FALSE(Shown("Window/Settings"));
    Press("Window/Stats/Panel/Back");
    EXPECT_TRUE(Shown("Window/Settings"));
    Press(kMain + "/Credits");
    // Hide closes the window straight from the credits, without stepping back through the screens.
    // That leaves the credits as the last screen, which the next Interact must replace by the main
    // one.
    tab->Hide();
    Step();
    EXPECT_FALSE(Shown("Window"));
    tab->Interact();
    Step();
    EXPECT_TRUE(Shown(kMain));
    EXPECT_FALSE(Shown("Window/Credits"));
}

TEST_F(SettingsWindowTest, PushSwitchesOffAtOnceAndOnOnlyWhenTheDialogIsAccepted) {
    // Stored before Open, so that the switch is on from the start and the first press is the one
    // that turns it off.
    PlayerPrefs::SetInt(PrefKeys::SETNGS_PUSH, 1);
    Open();
    EXPECT_TRUE(tab->notifications.IsOn());
    tab->Interact();
    Press(kMain + "/Notifications");
    EXPECT_FALSE(PopUp::IsOpen());
    EXPECT_FALSE(tab->notifications.IsOn());
    // Reads the saved file and not the prefs in memory, which would show 0 even without a save.
    // std::get also fails the test if the value was saved with a type other than int32_t.
    EXPECT_EQ(std::get<int32_t>(SavedFile().at(PrefKeys::SETNGS_PUSH)), 0) << "written at once";

    // Asked, and declined: nothing changes.
    Press(kMain + "/Notifications");
    ASSERT_TRUE(PopUp::IsOpen());
    Seconds(1.6);
    // Closing the dialog without pressing its main button is the refusal. The switch and the
    // stored 0 must both stay as they were.
    PopUp::Close();
    Step();
    EXPECT_FALSE(tab->notifications.IsOn());
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SETNGS_PUSH), 0);
    // Asked, and accepted.
    Seconds(1);
    Press(kMain + "/Notifications");
    PressDialog("Buttons/Main");
    EXPECT_TRUE(tab->notifications.IsOn());
    // The switch's state and its picture are checked separately, since the one could change
    // without the other.
    EXPECT_EQ(At(kMain + "/Notifications/Check").Get<engine::widgets::Image>()->sprite, tab->checkON);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SETNGS_PUSH), 1);
}

TEST_F(SettingsWindowTest, WithdrawingPrivacyIsWrittenAtOnceAndGoesBackToTheSecondSplash) {
    PrefKeys::SetGDPR(true);
    // A value that has nothing to do with consent, saved beforehand. Finding the 7 again in the
    // file shows that the withdrawal clears one key and not the whole save.
    PlayerPrefs::SetInt(PrefKeys::PROD_COIN, 7);
    PlayerPrefs::Save();
    Open();
    EXPECT_TRUE(tab->privacyConsent.IsOn());
    tab->Interact();
    Press(kMain + "/Privacy");
    EXPECT_EQ(DialogText("TitleBanner/Text"), "Privacy Policy");
    EXPECT_EQ(DialogText("Message"), "Are you sure you want to withdraw your privacy consent?");
    PressDialog("Buttons/Main");
    const auto saved = SavedFile();
    EXPECT_EQ(std::get<int32_t>(saved.at(PrefKeys::STS_GDPR)), 0);
    EXPECT_EQ(std::get<int32_t>(saved.at(PrefKeys::PROD_COIN)), 7) << "nothing else is lost";
    EXPECT_EQ(Requested(), std::vector<std::string>{"Splash 2"});
    // The scene loads over several frames, so the loop steps until it is there and loaded, and
    // gives up after 120 steps. SceneByName can return null, hence the test before IsLoaded and
    // the assert after the loop.
    for (int i = 0;
         i < 120 && !(eng.world().SceneByName("Splash 2") && eng.world().SceneByName("Splash 2")->IsLoaded()); ++i)
        Step();
    ASSERT_NE(eng.world().SceneByName("Splash 2"), nullptr);
    EXPECT_TRUE(eng.world().SceneByName("Splash 2")->IsLoaded());
}

TEST_F(SettingsWindowTest, TheGameScreenLeadsToTheTutorialAndTheStory) {
    Open();
    tab->Interact();
    Press(kMain + "/Game");
    // Asked for, as the loading scene finds them when it starts.
    At(kGame + "/Tutorial").Get<engine::widgets::Button>()->Press();
    // No Step comes between the button's Press and this check, so the names are read just as the
    // button left them: two scenes for the tutorial, in this order.
    EXPECT_EQ(Requested(), (std::vector<std::string>{"Tutorial", "LevelBase"}));
    // The list is static and keeps the tutorial's names; without the clearing, the story's single
    // request would be compared with three.
    LoadScript::sceneNames.clear();
    At(kGame + "/Story").Get<engine::widgets::Button>()->Press();
    EXPECT_EQ(Requested(), std::vector<std::string>{"hq"});
}

// The flag decides both what is stored before the reset and what must be left after it, so one
// test body serves both cases.
struct ResetCase {
    const char* name;
    bool chubby;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

class ResetTest : public SettingsWindowTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetTest, ForgetsTheProgressThroughTwoQuestionsAndKeepsOnlyTheChubbyKnightAndTheOptions) {
    const bool chubby = GetParam().chubby;
    // Without him the key is not written at all, not written as 0: the expected save in that case
    // has no entry for it.
    if (chubby) PlayerPrefs::SetInt(PrefKeys::CHAR_CHUBBYKNIGHT, 1);
    PlayerPrefs::SetLong(PrefKeys::PROD_COIN, 900);
    PlayerPrefs::SetInt(PrefKeys::STS_TOTALJUMPS, 40);
    PlayerPrefs::SetInt(PrefKeys::LVL_TUTORIALCOMPLETE, 1);
    // A string beside the long and the ints above, so the reset is seen to drop values of all
    // three types.
    PlayerPrefs::SetString("w1c0c0l1", "3|1|0");
    // The two values that must come through the reset: an option and the privacy consent.
    Settings::SetMusicOff(true);
    PrefKeys::SetGDPR(true);
    PlayerPrefs::Save();
    Open();
    int bought = 0;
    // The reset announces the knight it gives back through the same event as a purchase, so
    // listeners hear of him once. Without him the event must not fire.
    InventoryScript::OnCharacterBuy.Add([&](Characters c) {
        EXPECT_EQ(c, ChubbyKnight);
        ++bought;
    });

    tab->Interact();
    Press(kMain + "/Game");
    Press(kGame + "/Reset");
    EXPECT_EQ(DialogText("TitleBanner/Text"), "Reset Progress");
    EXPECT_EQ(DialogText("Message"),
              "Do you want to reset all stars, challenges, statistics, upgrades, coins and consumables?");
    PressDialog("Buttons/Main");
    // The first dialog's main button only brings up the second question, so the 900 coins are
    // still there between the two.
    EXPECT_EQ(PlayerPrefs::GetLong(PrefKeys::PROD_COIN), 900) << "the first answer resets nothing";
    EXPECT_EQ(DialogText("Message"),
              "Are you really sure you want to reset all progress in the game?\n(Be careful, this action cannot be "
              "reverted)");
    EXPECT_EQ(DialogText("Buttons/Main/Text"), "<voffset=0.5em>Reset</voffset>");
    PressDialog("Buttons/Main");

    EXPECT_EQ(bought, chubby ? 1 : 0);
    EXPECT_EQ(Requested(), std::vector<std::string>{"Splash 1"});
    // The whole save as it should be after the reset. Music off is stored as 1, so there are two
    // entries, or three with the knight.
    std::map<std::string, PlayerPrefs::Value> expected = {{PrefKeys::SETNGS_MUSIC, 1}, {PrefKeys::STS_GDPR, 1}};
    if (chubby) expected[PrefKeys::CHAR_CHUBBYKNIGHT] = 1;
    // The options panel's reads may have stored their defaults; they are options too.
    auto saved = SavedFile();
    // Pointers, so the list refers to the keys without copying them. Erasing a key that is absent
    // does nothing, so it does not matter which defaults were stored. The music and consent keys
    // are left out of the list on purpose: they must stay to be compared.
    for (const std::string* option :
         {&PrefKeys::SETNGS_SFX, &PrefKeys::SETNGS_DIALOGS, &PrefKeys::SETNGS_INVRTCONTROLS,
          &PrefKeys::SETNGS_GYROSCOPE, &PrefKeys::SETNGS_INVINCIBLE, &PrefKeys::SETNGS_QUALITY,
          &PrefKeys::SETNGS_CAMERA, &PrefKeys::SETNGS_GAMECENTER})
        saved.erase(*option);
    // Compares entire maps, so one leftover key of progress fails the test, even one not named
    // here. A new option that stores a default needs its key in the list above.
    EXPECT_EQ(saved, expected);
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::PROD_COIN));
    EXPECT_EQ(InventoryScript::WasCharBought(ChubbyKnight), chubby);
}

// The last argument turns a case's name into the end of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Reset, ResetTest,
                         ::testing::Values(ResetCase{"WithTheChubbyKnight", true}, ResetCase{"WithoutHim", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsWindowTest, GamesServiceAsksWhichScreenAndTheCreditsCountOnce) {
    Open();
    EXPECT_EQ(Text(kMain + "/PlayGames/Caption"), "Play Games");
    EXPECT_EQ(At(kMain + "/PlayGames/Icon").Get<engine::widgets::Image>()->sprite, tab->serviceIcon1);
    tab->Interact();
    Press(kMain + "/PlayGames");
    EXPECT_EQ(DialogText("TitleBanner/Text"), "Play Games");
    EXPECT_EQ(DialogText("Message"), "See your achievements or the leaderboards scores.");
    EXPECT_EQ(DialogText("Buttons/Main/Text"), "<voffset=0.5em>Achievements</voffset>");
    EXPECT_EQ(DialogText("Buttons/Third/Text"), "<voffset=0.5em>Leaderboards</voffset>");
    // This dialog offers two choices and shows no close button, so the test closes it through
    // PopUp::Close.
    EXPECT_FALSE(Dialog().Find("CloseButton")->ActiveInHierarchy());
    PopUp::Close();
    Seconds(1);

    Press(kMain + "/Credits");
    // Opening the credits advances an achievement. Find can return null, so the entry is asserted
    // first; one opening must count as exactly one step.
    const auto* seen = GameCenterManager::Instance().Find(GameCenterIds::Achievement("credits"));
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->PercentageOrTotalSteps, 1);
}

// Each switch moves its own part of the mascot: music the body, effects the head, balloons the
// speech balloon. In both sprite lists index 0 is the picture for on and 1 the one for off.
TEST_F(SettingsWindowTest, SwitchesFollowedByTheLittleKnightAndTheSoundHub) {
    Open();
    tab->Interact();
    Press(kMain + "/Options");
    auto* mascot = At(kOptions + "/LittleKnight").Get<littleKnightScript>();
    auto* options = At(kPanel).Get<GameOptions>();
    auto picture = [&](const std::string& p) { return At(p).Get<engine::widgets::Image>()->sprite; };
    EXPECT_EQ(picture(kOptions + "/LittleKnight/Body"), mascot->BodySprites[0]);
    // The settings store what is off, the pictures show what is on: MusicOff() false gives check,
    // true gives uncheck.
    EXPECT_EQ(picture(kPanel + "/Grid/Music/State"), options->check);

    Press(kPanel + "/Grid/Music");
    EXPECT_TRUE(Settings::MusicOff());
    EXPECT_EQ(picture(kPanel + "/Grid/Music/State"), options->uncheck);
    EXPECT_EQ(picture(kOptions + "/LittleKnight/Body"), mascot->BodySprites[1]);
    // The head still has its first picture with the music off, so the body's change did not touch
    // it.
    EXPECT_EQ(picture(kOptions + "/LittleKnight/Head"), mascot->HeadSprites[0]);
    Press(kPanel + "/Grid/Effects");
    EXPECT_TRUE(Settings::SFXOff());
    EXPECT_EQ(picture(kOptions + "/LittleKnight/Head"), mascot->HeadSprites[1]);
    EXPECT_TRUE(Shown(kOptions + "/LittleKnight/Balloon"));
    Press(kPanel + "/Grid/Balloons");
    EXPECT_TRUE(Settings::DialogsOff());
    EXPECT_FALSE(Shown(kOptions + "/LittleKnight/Balloon"));
    Press(kPanel + "/Grid/Music");
    EXPECT_FALSE(Settings::MusicOff());
    EXPECT_EQ(picture(kOptions + "/LittleKnight/Body"), mascot->BodySprites[0]);
}

// The toggle's numero follows the music: 1 while it is on, -1 while it is off. It picks the sound
// of the next press, so it must agree with the setting even after a press that switched nothing.
TEST_F(SettingsWindowTest, TheMusicPlanksNextSoundIsTheOneOfTheStateItLeadsTo) {
    Settings::SetMusicOff(true);
    Open();
    tab->Interact();
    Press(kMain + "/Options");
    auto* toggle = At(kPanel + "/Grid/Music").Get<TwiceScript>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->sound && toggle->sound2);
    EXPECT_EQ(toggle->numero, -1) << "off at the start: the next press sounds the music coming back";
    Press(kPanel + "/Grid/Music");
    EXPECT_FALSE(Settings::MusicOff());
    EXPECT_EQ(toggle->numero, 1);
    // A press that slid off the plank sounded and switched nothing; the next switch sets it right.
    toggle->OnPointerDown({});
    EXPECT_EQ(toggle->numero, -1);
    Press(kPanel + "/Grid/Music");
    // The lone pointer-down took numero from 1 to -1 while the music stayed on. A further flip
    // would now give 1; the value is -1 because the switch sets it from the new state, which is
    // off.
    EXPECT_TRUE(Settings::MusicOff());
    EXPECT_EQ(toggle->numero, -1);
    // Its click stays quiet: the two sounds take its place.
    EXPECT_FALSE(At(kPanel + "/Grid/Music").Get<AssignClickSoundToButton>()->Enabled());
}

TEST_F(SettingsWindowTest, InvincibleShowsItsOwnPictureNamesItselfAndTellsTheScene) {
    Open();
    tab->Interact();
    Press(kMain + "/Options");
    // The pictures come from the shared gameplay data, so the test compares with the same entries
    // that the panel shows.
    const GameplayData& rules = *GameplayDataInfo::Instance();
    auto icon = [&] { return At(kPanel + "/Grid/Invincible/State").Get<engine::widgets::Image>()->sprite; };
    // An object on the map that follows the setting: it shows that the scene was told, beyond the
    // panel's own picture.
    auto shielded = [&] { return OnMap("Hud/Shielded").ActiveSelf(); };
    EXPECT_EQ(icon(), rules.InvincibleModeSprites[1]);
    EXPECT_FALSE(shielded());

    Press(kPanel + "/Grid/Invincible");
    EXPECT_TRUE(Settings::Invincible());
    EXPECT_EQ(icon(), rules.InvincibleModeSprites[0]);
    // If both entries were the same picture, the icon checks around this line would pass without
    // any change.
    ASSERT_NE(rules.InvincibleModeSprites[0], rules.InvincibleModeSprites[1]);
    EXPECT_EQ(Banner(), "INVINCIBLE MODE is ON");
    EXPECT_TRUE(shielded());
    Press(kPanel + "/Grid/Invincible");
    EXPECT_EQ(icon(), rules.InvincibleModeSprites[1]);
    EXPECT_EQ(Banner(), "INVINCIBLE MODE is OFF");
    EXPECT_FALSE(shielded());

    // The controls and the gyroscope name themselves too, with their own pictures.
    Press(kPanel + "/Grid/Controls");
    EXPECT_EQ(Banner(), "CONTROLS are INVERTED");
    EXPECT_EQ(At(kPanel + "/Grid/Controls/State").Get<engine::widgets::Image>()->sprite, rules.ControllerSprites[1]);
    // The gyroscope's starting state is not set by the test, so the expectations follow from it:
    // if it was on, the press gives "is OFF" and picture 0. Here picture 1 means on, whereas for
    // invincible mode it is picture 0.
    const bool gyro = Settings::GyroscopeOn();
    Press(kPanel + "/Grid/Gyroscope");
    EXPECT_EQ(Banner(), gyro ? "GYROSCOPE is OFF" : "GYROSCOPE is ON");
    EXPECT_EQ(At(kPanel + "/Grid/Gyroscope/State").Get<engine::widgets::Image>()->sprite,
              rules.GyroscopeSprites[gyro ? 0 : 1]);
}

TEST_F(SettingsWindowTest, InvincibleStateIsToldWhenThePanelFirstRuns) {
    // Set before Open and with no press on the switch afterwards, so only the panel's first run
    // can have told the scene.
    Settings::SetInvincible(true);
    Open();
    tab->Interact();
    Press(kMain + "/Options");
    EXPECT_TRUE(OnMap("Hud/Shielded").ActiveSelf());
}

// presses holds the quality expected after each press of the one button, not a list of different
// buttons.
struct QualityCase {
    const char* name;
    Quality start;
    std::vector<Quality> presses;
};

void PrintTo(const QualityCase& c, std::ostream* os) { *os << c.name; }

class QualityTest : public SettingsWindowTest, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(QualityTest, CyclesUpAndDownAndSetsTheDrawingAndItsFinish) {
    Settings::SetQualityOption(GetParam().start);
    Open();
    tab->Interact();
    Press(kMain + "/Options");
    auto* camera = eng.world().FindOfType<engine::render::Camera>();
    for (Quality q : GetParam().presses) {
        Press(kPanel + "/Grid/Quality");
        EXPECT_EQ(Settings::QualityOption(), q);
        EXPECT_EQ(Text(kPanel + "/Grid/Quality/Caption"), GameOptions::QualityText(q));
        EXPECT_EQ(engine::render::RenderSystem::GetQuality(), static_cast<int>(q));
        // The camera's finish belongs to High alone, so it has to go off again on the way down and
        // not only come on.
        EXPECT_EQ(camera->postProcessing, q == Quality::High);
    }
    // The loop compares the caption with QualityText itself, which would hide a wrong text; this
    // line pins one of them to its words.
    EXPECT_EQ(GameOptions::QualityText(Quality::Normal), "Quality: Normal");
}

// The cycle turns round at its ends instead of wrapping. From Normal it goes High, Normal, Low,
// Normal, High, so the step after Normal depends on the direction of travel: up the first time,
// down after High, up again after Low. Five presses pass both ends in each case.
INSTANTIATE_TEST_SUITE_P(
    Quality, QualityTest,
    ::testing::Values(QualityCase{"FromNormal",
                                  Quality::Normal,
                                  {Quality::High, Quality::Normal, Quality::Low, Quality::Normal, Quality::High}},
                      QualityCase{"FromLow",
                                  Quality::Low,
                                  {Quality::Normal, Quality::High, Quality::Normal, Quality::Low, Quality::Normal}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
