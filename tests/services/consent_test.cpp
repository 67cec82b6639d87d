// Privacy consent at the title, push consent, and the questions asked after finished levels and deaths,
// on the game's own content.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/register.h"
#include "core/world_database.h"
#include "engine/audio/register.h"
#include "engine/core/config.h"
#include "engine/core/device.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "game_content_fixture.h"
#include "level/hud/victory_control.h"
#include "menus/register.h"
#include "platform/preferences.h"
#include "platform/push_service.h"
#include "platform/register.h"
#include "platform/storage.h"
#include "platform/system_notification.h"
#include "platform/url_opener.h"
#include "services/pop_up_event_handler.h"
#include "services/push_consent.h"
#include "services/register.h"
#include "ui/pop_up.h"
#include "ui/pop_up_controller.h"
#include "ui/pop_up_script.h"
#include "ui/register.h"

namespace {

using Ledgerwick::PlayerPrefs;
using platform::PushService;

// Gives each test the game's content with a blank scene and the title scene, all types registered,
// and a services object that comes with the first Load. The tests then work from outside: they
// raise the event of a finished level, move the device's clock or press dialog buttons, and read
// the result from the open dialog, the preferences or the save file.
class ConsentTest : public GameContentTest {
protected:
    void SetUp() override {
        MakeContent("consent", {GameContent() / "scenes" / "Splash 2.yaml", Fixture("services/blank.yaml")});
        engine::Config::Load((GameContent() / "settings.yaml").string());
        // The push state sits behind static calls, so it would otherwise carry over from one test
        // to the next.
        PushService::Reset();
        engine::RegisterAudioTypes();
        RegisterCoreTypes();
        RegisterServiceTypes();
        ui::RegisterUiTypes();
        menus::RegisterMenuTypes();
        platform::InstallPlatform(eng);
        // Load names its scenes without folder or extension, as "blank" and "Splash 2"; these are
        // the two entries it can reach.
        eng.world().SetBuild({"scenes/blank.yaml", "scenes/Splash 2.yaml"});
    }
    void TearDown() override {
        // Presenters set by the tests capture local vectors by reference, so none may outlive the
        // test body. The date set through Later would likewise still hold in the next test.
        PushService::SetPresenter({});
        engine::Device::ClearDate();
        GameContentTest::TearDown();
    }
    /// Loads a scene; the first load also brings the services the game spawns at its start.
    void Load(const char* scene) {
        ASSERT_NE(eng.world().LoadSceneNow(scene), nullptr);
        if (!services) {
            services = engine::SceneLoader::Spawn(engine::Template{"services"});
            ASSERT_NE(services, nullptr);
            // Without this the services would go with their scene at the next Load, and since the
            // pointer is already set, they would not be spawned again.
            eng.world().KeepAcrossLoads(*services);
        }
        Step();
    }
    // Null until the first Load, which also makes it the mark that the services still have to be
    // spawned.
    engine::Object* services = nullptr;
    // False for an inactive object and also for a path that finds nothing, so a false result does
    // not show that the path is right.
    bool Active(const char* path) {
        engine::Object* o = engine::World::Current().ActiveScene()->Find(path);
        return o && o->ActiveInHierarchy();
    }
    /// The value the save file holds for a key, empty when it holds none.
    std::string Saved(const std::string& key) {
        // Reads the file itself instead of asking PlayerPrefs, so a value that was set but not yet
        // written does not count.
        auto text = platform::ReadFile(PlayerPrefs::FileName());
        if (!text) return {};
        auto plain = PlayerPrefs::Decrypt(*text);
        std::map<std::string, PlayerPrefs::Value> table;
        // Text that does not decrypt is parsed as it stands, so plain and encrypted save files
        // both work.
        PlayerPrefs::Deserialize(plain ? *plain : *text, table);
        auto it = table.find(key);
        return it == table.end() ? std::string() : PlayerPrefs::TextOf(it->second);
    }
    /// The title of the open dialog, empty when none is open.
    std::string Dialog() {
        // An open dialog without a title label also gives an empty string.
        if (!PopUp::IsOpen()) return {};
        auto* c = Torvane::PopUp::PopUpController::Instance();
        return c && c->title ? c->title->Text() : std::string();
    }
    /// Closes the open dialog by its close button where it has one, as the player would.
    void CloseDialog() {
        auto* c = Torvane::PopUp::PopUpController::Instance();
        ASSERT_NE(c, nullptr);
        if (c->button0.button && c->button0.button->object().ActiveInHierarchy())
            c->button0.button->Press();
        else
            PopUp::Close();
        // Gives the closing time to finish and a waiting question time to open, so callers can
        // read Dialog() right after this.
        Seconds(0.5);
    }
    /// Moves the device's clock on.
    void Later(int64_t seconds) {
        // The date counts microseconds: Later(50) adds 50,000,000. The clock jumps in one go and a
        // single step follows, so everything that fell due in between is found due together.
        const int64_t now = engine::Device::NowUtcMicros();
        engine::Device::SetDate(now + seconds * 1000000);
        Step();
    }
    // Counts as one finished level without playing it: the event is raised with a real level
    // asset. The default is the first level of the chapter; Win(6) serves the rule about the
    // sixth.
    void Win(int levelInChapter = 1) {
        LevelAsset* level = WorldDatabase::PeekLevelAt(1, 0, 0, levelInChapter);
        ASSERT_NE(level, nullptr);
        VictoryControl::OnLevelFinished.Raise(*level);
        Step();
    }
};

TEST_F(ConsentTest, ThePrivacyPanelHoldsTheTitleUntilConsentIsGivenAndSaved) {
    Load("Splash 2");
    Seconds(5);
    EXPECT_TRUE(Active("Canvas/Privacy/Sheet"));
    EXPECT_FALSE(Active("Splash")) << "the title goes nowhere before consent";

    // Calls the panel's script directly, without going through its button.
    engine::World::Current().ActiveScene()->Find("Canvas/Privacy")->Get<GdprScript>()->Continue();
    Step();
    EXPECT_FALSE(Active("Canvas/Privacy/Sheet"));
    EXPECT_TRUE(Active("Splash"));
    EXPECT_EQ(Saved(PrefKeys::STS_GDPR), "1") << "consent is in the file at once";

    // The next start goes straight on.
    Load("blank");
    // Passing through the blank scene builds the title anew, so it has to find the consent in what
    // was stored and not in the old panel.
    Load("Splash 2");
    EXPECT_FALSE(Active("Canvas/Privacy/Sheet"));
    EXPECT_TRUE(Active("Splash"));
}

TEST_F(ConsentTest, WithdrawingConsentEndsPushAndIsSavedAtOnce) {
    PrefKeys::SetGDPR(true);
    Load("blank");
    PushTracker::Accept();
    EXPECT_TRUE(PushService::Consent());
    EXPECT_TRUE(PushService::Subscribed());
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SETNGS_PUSH), 1);

    std::vector<std::string> shown;
    PushService::SetPresenter([&](const platform::PushNotice& n) { shown.push_back(n.title); });
    // Due one second from now and posted while consent still stands, so it is the withdrawal that
    // has to stop it. The three seconds below go well past its time.
    PushHandler::SchedulePush("Come back", "The knight waits", 0, 0, 0, 1);
    PushTracker::Withdraw();
    Later(3);
    EXPECT_TRUE(shown.empty()) << "no notification after the withdrawal";
    // Saved gives an empty string for a missing key, so "0" shows that the refusal was really
    // written.
    EXPECT_EQ(Saved(PrefKeys::SETNGS_PUSH), "0") << PlayerPrefs::FileName();
    PushService::Reset();
    EXPECT_FALSE(PushService::Consent());
    EXPECT_FALSE(PushService::Subscribed());
}

TEST_F(ConsentTest, APostedNotificationShowsAsTheDevicesCardWhenDueWithConsentAndATapOpensIt) {
    PrefKeys::SetGDPR(true);
    Load("blank");
    PushTracker::Accept();
    // Looks the card up afresh each time, because cards go and are replaced during the test and a
    // kept pointer would go stale.
    auto card = [] { return engine::World::Current().FindOfType<platform::SystemNotificationCard>(); };
    // One minute ahead: after 50 seconds it is not due, after 50 + 15 = 65 it is.
    PushHandler::SchedulePush("Come back", "The knight waits", 0, 0, 1, 0);
    Later(50);
    EXPECT_EQ(card(), nullptr);
    Later(15);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->title->Text(), "Come back");
    EXPECT_EQ(card()->message->Text(), "The knight waits");
    // It goes by itself a few seconds later.
    Seconds(platform::kNotificationSeconds + 1);
    EXPECT_EQ(card(), nullptr);

    // Two at once: one card after the other; a tap opens one and brings the next.
    std::vector<std::string> lines;
    const auto id = engine::AddLogListener([&](engine::LogLevel, std::string_view t) { lines.emplace_back(t); });
    PushHandler::SchedulePush("First", "", 0, 0, 0, 1);
    PushHandler::SchedulePush("Second", "", 0, 0, 0, 1);
    // Both are due after one second, so this jump makes them due in the same step; the one posted
    // first has to show first.
    Later(3);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->title->Text(), "First");
    card()->Open();
    Seconds(1);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->title->Text(), "Second");
    // The listener writes into a local vector and has to be gone before that vector is.
    engine::RemoveLogListener(id);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "A notification was opened: First"), lines.end());
}

TEST_F(ConsentTest, ATestNotificationNeverShowsBeforeItsFiveSeconds) {
    PrefKeys::SetGDPR(true);
    Load("blank");
    PushTracker::Accept();
    std::vector<std::string> shown;
    PushService::SetPresenter([&](const platform::PushNotice& n) { shown.push_back(n.title); });
    // Posted at the start, the middle and the very end of a second.
    for (int64_t fraction : {0, 300000, 999999}) {
        SCOPED_TRACE(fraction);
        shown.clear();
        // The base is a whole second, so the fraction alone sets the place within it. If the start
        // were cut to whole seconds, a post at .999999 would come due after 4.000001 seconds and
        // fail the check at 4.9.
        engine::Device::SetDate(1'800'000'000LL * 1000000 + fraction);
        PushHandler::SchedulePush("Test Push", "Testing push notification");
        Seconds(4.9);
        EXPECT_TRUE(shown.empty());
        // Ends 6.1 seconds after the post, which leaves room for a due time rounded up to the next
        // whole second.
        Seconds(1.2);
        // Comparing the whole list also catches a notification shown twice.
        EXPECT_EQ(shown, std::vector<std::string>{"Test Push"});
    }
}

TEST_F(ConsentTest, ThePrivacyPagesAndTheStorePageShipWithTheGame) {
    Load("blank");
    engine::Folders::SetContent(GameContent().string());
    std::vector<std::string> opened;
    // Collects the addresses in place of opening them; returning true reports each as opened.
    platform::UrlOpener::SetLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Load("Splash 2");
    auto* panel = engine::World::Current().ActiveScene()->Find("Canvas/Privacy")->Get<GdprScript>();
    panel->ReadPrivacyPolicy();
    panel->ReadTermsOfService();
    PopUp::Instance().RateUs();
    Seconds(0.5);
    Torvane::PopUp::PopUpController::Instance()->button1.button->Press();
    Step();
    // Done before the checks, since a failing ASSERT leaves the test at once and the launcher
    // refers to the local list.
    platform::UrlOpener::SetLauncher({});
    ASSERT_EQ(opened.size(), 3u);
    // The canonical path is absolute with links resolved, so the game has to open its pages by
    // that same form of path.
    const std::string pages = "file://" + std::filesystem::canonical(GameContent() / "pages").string() + "/";
    EXPECT_EQ(opened[0], pages + "privacy_policy.html");
    EXPECT_EQ(opened[1], pages + "terms_of_service.html");
    EXPECT_EQ(opened[2], pages + "store_page.html");
}

TEST_F(ConsentTest, PushIsAskedAfterFiveWinsInARunThenEveryFifteenUntilAccepted) {
    Load("blank");
    // The rating question is out of the way: used up, and its goal far off.
    PlayerPrefs::SetInt("RateUsLvl6GoalSave", 1);
    PlayerPrefs::SetInt("RateUsLvlCountGoalSave", 1000);
    const std::string push = "<indent=10%>The Game Would Like to Send you Notifications";
    for (int i = 1; i <= 4; ++i) Win();
    EXPECT_EQ(Dialog(), "");
    Win();
    EXPECT_EQ(Dialog(), push);
    // This flag marks the first question as asked; from then on the gap is 15 wins and no longer
    // 5.
    EXPECT_EQ(platform::Preferences::GetInt("pushFirstPopUp"), 1);
    CloseDialog();
    // The count starts again at the question: 14 more wins stay quiet and the 15th, the 20th of
    // the test, asks.
    for (int i = 1; i <= 14; ++i) Win();
    EXPECT_EQ(Dialog(), "");
    Win();
    EXPECT_EQ(Dialog(), push) << "declining changes nothing: asked again after 15";

    // Accepting stops the asking at once.
    Torvane::PopUp::PopUpController::Instance()->button1.button->Press();
    Step();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SETNGS_PUSH), 1);
    EXPECT_FALSE(PushTracker::Instance().onLevelFinishedPopUpRequestSubscribed);
    // Thirty wins cover two full gaps of 15, so a question still subscribed would have shown.
    for (int i = 1; i <= 30; ++i) Win();
    EXPECT_EQ(Dialog(), "");
}

TEST_F(ConsentTest, RatingIsAskedAtTheSixthLevelOrTheTenthWinThenTheGapGrowsWhenClosed) {
    Load("blank");
    platform::Preferences::SetInt("pushFirstPopUp", 1);  // push waits for 15 wins
    // This test makes 23 wins, so push would come up at the 15th and get in the way of the rating
    // question.
    PushTracker::Instance().QTT_INTERVAL = 1000;
    const std::string rate = "Rate Us!";
    Win(6);
    EXPECT_EQ(Dialog(), rate) << "the first sixth level asks early";
    CloseDialog();
    // The goal starts at 10 and grows by 12 with each closing: 22 here, 34 at the end.
    EXPECT_EQ(PlayerPrefs::GetInt("RateUsLvlCountGoalSave", 10), 22);
    Win(6);
    EXPECT_EQ(Dialog(), "") << "the early question is used up";
    // Wins 2 to 22 since the question: asked at the 22nd.
    for (int i = 2; i <= 21; ++i) Win();
    EXPECT_EQ(Dialog(), "");
    Win();
    EXPECT_EQ(Dialog(), rate);
    CloseDialog();
    EXPECT_EQ(PlayerPrefs::GetInt("RateUsLvlCountGoalSave", 10), 34);
}

TEST_F(ConsentTest, TwoQuestionsOnOneWinComeOneAfterTheOther) {
    Load("blank");
    for (int i = 1; i <= 4; ++i) Win();
    Win(6);  // the fifth win of the run and a first sixth level
    // Which of the two comes first is left open; the test only asks that both come and that they
    // differ.
    const std::string first = Dialog();
    ASSERT_FALSE(first.empty());
    CloseDialog();
    const std::string second = Dialog();
    EXPECT_FALSE(second.empty()) << "the second question is not lost";
    EXPECT_NE(first, second);
    CloseDialog();
    EXPECT_EQ(Dialog(), "");
}

TEST_F(ConsentTest, AQuestionStillWaitingWhenItsSceneGoesIsAskedAtTheNextWinInstead) {
    Load("blank");
    for (int i = 1; i <= 4; ++i) Win();
    Win(6);  // both questions fall on this win: one shows, the other waits
    const std::string first = Dialog();
    ASSERT_FALSE(first.empty());
    Load("blank");  // the player leaves with the first still open
    CloseDialog();
    Seconds(1);
    EXPECT_EQ(Dialog(), "") << "the waiting question does not follow into the next scene";
    // An ordinary first level, so the rule about the sixth level cannot bring the rating question
    // up here by itself.
    Win();
    const std::string second = Dialog();
    EXPECT_FALSE(second.empty()) << "nor is it lost";
    EXPECT_NE(second, first);
}

TEST(SkipRule, TheSkipIsSuggestedAtItsDeathCounts) {
    struct Case {
        int deaths, option;
    };
    // The counts with option 1 are multiples of 28 or 65, those with option 2 multiples of 48 or
    // 75: 56 = 2 x 28, 130 = 2 x 65, 144 = 3 x 48, 150 = 2 x 75. Zero divides by all of them and
    // still has to give no suggestion.
    for (const Case c : {Case{28, 1},
                         {56, 1},
                         {65, 1},
                         {84, 1},
                         {112, 1},
                         {130, 1},
                         {48, 2},
                         {75, 2},
                         {96, 2},
                         {144, 2},
                         {150, 2},
                         {100, 0},
                         {1, 0},
                         {27, 0},
                         {0, 0}})
        EXPECT_EQ(PopUpEventHandler::SkipOption(c.deaths), c.option) << c.deaths;
}

}  // namespace
