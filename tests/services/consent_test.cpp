// Privacy consent at the title, push consent, and the questions asked after finished levels and deaths,
// on the game's own content.
#include <gtest/gtest.h>

#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/register.h"
#include "core/world_database.h"
#include "engine/audio/register.h"
#include "engine/core/config.h"
#include "engine/core/device.h"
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

class ConsentTest : public GameContentTest {
protected:
    void SetUp() override {
        MakeContent("consent", {GameContent() / "scenes" / "Splash 2.yaml", Fixture("services/blank.yaml")});
        engine::Config::Load((GameContent() / "settings.yaml").string());
        PushService::Reset();
        engine::RegisterAudioTypes();
        RegisterCoreTypes();
        RegisterServiceTypes();
        ui::RegisterUiTypes();
        menus::RegisterMenuTypes();
        platform::InstallPlatform(eng);
        eng.world().SetBuild({"scenes/blank.yaml", "scenes/Splash 2.yaml"});
    }
    void TearDown() override {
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
            eng.world().KeepAcrossLoads(*services);
        }
        Step();
    }
    engine::Object* services = nullptr;
    bool Active(const char* path) {
        engine::Object* o = engine::World::Current().ActiveScene()->Find(path);
        return o && o->ActiveInHierarchy();
    }
    /// The value the save file holds for a key, empty when it holds none.
    std::string Saved(const std::string& key) {
        auto text = platform::ReadFile(PlayerPrefs::FileName());
        if (!text) return {};
        auto plain = PlayerPrefs::Decrypt(*text);
        std::map<std::string, PlayerPrefs::Value> table;
        PlayerPrefs::Deserialize(plain ? *plain : *text, table);
        auto it = table.find(key);
        return it == table.end() ? std::string() : PlayerPrefs::TextOf(it->second);
    }
    /// The title of the open dialog, empty when none is open.
    std::string Dialog() {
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
        Seconds(0.5);
    }
    /// Moves the device's clock on.
    void Later(int64_t seconds) {
        const int64_t now = engine::Device::NowUtcMicros();
        engine::Device::SetDate(now + seconds * 1000000);
        Step();
    }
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

    engine::World::Current().ActiveScene()->Find("Canvas/Privacy")->Get<GdprScript>()->Continue();
    Step();
    EXPECT_FALSE(Active("Canvas/Privacy/Sheet"));
    EXPECT_TRUE(Active("Splash"));
    EXPECT_EQ(Saved(PrefKeys::STS_GDPR), "1") << "consent is in the file at once";

    // The next start goes straight on.
    Load("blank");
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
    PushHandler::SchedulePush("Come back", "The knight waits", 0, 0, 0, 1);
    PushTracker::Withdraw();
    Later(3);
    EXPECT_TRUE(shown.empty()) << "no notification after the withdrawal";
    EXPECT_EQ(Saved(PrefKeys::SETNGS_PUSH), "0") << PlayerPrefs::FileName();
    PushService::Reset();
    EXPECT_FALSE(PushService::Consent());
    EXPECT_FALSE(PushService::Subscribed());
}

TEST_F(ConsentTest, APostedNotificationShowsAsABannerWhenDueWithConsent) {
    PrefKeys::SetGDPR(true);
    Load("blank");
    PushTracker::Accept();
    auto banner = [] {
        PopUpScript* owner = PopUpScript::Instance();
        if (!owner || !owner->popUpBanner || !owner->popUpBanner->Enabled()) return std::string();
        return owner->bannerMsg->Text();
    };
    PushHandler::SchedulePush("Come back", "The knight waits", 0, 0, 1, 0);
    Later(50);
    EXPECT_EQ(banner(), "");
    Later(15);
    EXPECT_EQ(banner(), "Come back: The knight waits");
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
    EXPECT_EQ(platform::Preferences::GetInt("pushFirstPopUp"), 1);
    CloseDialog();
    for (int i = 1; i <= 14; ++i) Win();
    EXPECT_EQ(Dialog(), "");
    Win();
    EXPECT_EQ(Dialog(), push) << "declining changes nothing: asked again after 15";

    // Accepting stops the asking at once.
    Torvane::PopUp::PopUpController::Instance()->button1.button->Press();
    Step();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SETNGS_PUSH), 1);
    EXPECT_FALSE(PushTracker::Instance().onLevelFinishedPopUpRequestSubscribed);
    for (int i = 1; i <= 30; ++i) Win();
    EXPECT_EQ(Dialog(), "");
}

TEST_F(ConsentTest, RatingIsAskedAtTheSixthLevelOrTheTenthWinThenTheGapGrowsWhenClosed) {
    Load("blank");
    platform::Preferences::SetInt("pushFirstPopUp", 1);  // push waits for 15 wins
    PushTracker::Instance().QTT_INTERVAL = 1000;
    const std::string rate = "Rate Us!";
    Win(6);
    EXPECT_EQ(Dialog(), rate) << "the first sixth level asks early";
    CloseDialog();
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
    const std::string first = Dialog();
    ASSERT_FALSE(first.empty());
    CloseDialog();
    const std::string second = Dialog();
    EXPECT_FALSE(second.empty()) << "the second question is not lost";
    EXPECT_NE(first, second);
    CloseDialog();
    EXPECT_EQ(Dialog(), "");
}

TEST(SkipRule, TheSkipIsSuggestedAtItsDeathCounts) {
    struct Case {
        int deaths, option;
    };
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
