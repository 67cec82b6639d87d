/*
 * Checks how the manager queues achievements and scores and reports them to a games service. Most
 * tests use a fake service that notes each request and keeps its answer back, so that a test can
 * submit, report, and then release answers late, crossed or refused. An achievement takes two
 * trips: a lookup, and then an increment, a progress report or nothing, depending on what the
 * lookup found. Queue entries and the sign-in state are therefore settled only once the answers
 * are released. The last test runs the device's own service instead and reads its file back.
 */
#include "services/game_center_manager.h"

#include <map>

#include "core/player_prefs.h"
#include "engine/core/log.h"
#include "services/services_fixture.h"

namespace {

using platform::AchievementState;

/// A games service that holds every answer until the test gives it, so that answers can come late and
/// in any order.
struct HeldService : platform::GamesService {
    bool signedIn = true;
    // Read when the sign-in is answered, not when it is asked for, so a test can still change it
    // in between.
    bool signInAnswer = true;
    // What lookups find; any other identifier is answered with nothing, as one unknown to the
    // service.
    std::map<std::string, AchievementState> known;
    // The requests in the order they were made, noted at the call and not at the answer.
    std::vector<std::string> sent;
    // Shrinks as answers are given, so an index here does not match the index of the same request
    // in the sent list.
    std::vector<std::function<void()>> held;
    // Like the sign-in answer, this is read at release and so also applies to reports already
    // sent.
    bool answer = true;  // what reports are answered with

    bool IsSignedIn() const override { return signedIn; }
    void SignIn(Done done, engine::LifeToken) override {
        sent.push_back("sign in");
        held.push_back([this, done] {
            // Set before the callback, so that whatever the callback does already finds the
            // service in its new state.
            signedIn = signInAnswer;
            done(signInAnswer);
        });
    }
    void LoadAchievement(const std::string& id, Found done, engine::LifeToken) override {
        sent.push_back("lookup " + id);
        held.push_back([this, id, done] {
            auto it = known.find(id);
            done(it == known.end() ? std::nullopt : std::optional(it->second));
        });
    }
    void IncrementAchievement(const std::string& id, int64_t steps, Done done, engine::LifeToken) override {
        sent.push_back(fmt::format("increment {} {}", id, steps));
        held.push_back([this, done] { done(answer); });
    }
    void ReportProgress(const std::string& id, double percent, Done done, engine::LifeToken) override {
        sent.push_back(fmt::format("progress {} {}", id, percent));
        held.push_back([this, done] { done(answer); });
    }
    void ReportScore(const std::string& board, int64_t score, Done done, engine::LifeToken) override {
        sent.push_back(fmt::format("score {} {}", board, score));
        held.push_back([this, done] { done(answer); });
    }
    /// Gives the held answers, oldest first, including those that the answers cause.
    void AnswerAll() {
        while (!held.empty()) Answer(0);
    }
    void Answer(size_t i) {
        // Taken out of the list before it runs, because an answer may cause a new request. That
        // request appends to the list, which could move the very function being run.
        auto f = std::move(held.at(i));
        held.erase(held.begin() + static_cast<long>(i));
        f();
    }
    void Know(const std::string& id, int64_t steps, int64_t current = 0) {
        // A total of zero steps makes a standard achievement, a larger one an achievement counted
        // in steps.
        known[id] = AchievementState{id, "Name of " + id, steps > 0, current, steps};
    }
};

class GamesManagerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        auto s = std::make_unique<HeldService>();
        // The games service owns the object; this pointer holds only until another service is
        // installed. Installing comes before the first use of the manager, which signs in as soon
        // as it is made.
        service = s.get();
        platform::GamesService::Install(std::move(s));
    }
    void TearDown() override {
        platform::GamesService::Install(nullptr);
        // Hooks set by a test refer to its local variables and may not stay behind.
        platform::GamesService::SetScreenHook({});
        ServicesTest::TearDown();
    }
    GameCenterManager& Manager() { return GameCenterManager::Instance(); }
    const GameCenterManager::GPAchievement& Entry(const std::string& id) {
        const auto* e = Manager().Find(id);
        EXPECT_NE(e, nullptr) << id;
        // Lets a test go on after a missing entry is recorded as a failure; static, so that the
        // returned reference stays valid.
        static GameCenterManager::GPAchievement none;
        return e ? *e : none;
    }
    HeldService* service = nullptr;
};

TEST_F(GamesManagerTest, QueuesHoldOneEntryPerIdentifierWithTheLatestValue) {
    GameCenterManager& m = Manager();
    m.SubmitAchievement(1, "a");
    m.SubmitAchievement(2, "b");
    // Marked by hand as if it had been sent, to show that a new value makes the entry due again
    // while it keeps its place in the queue.
    m.achievements[0].Reported = true;
    m.SubmitAchievement(3, "a");
    ASSERT_EQ(m.achievements.size(), 2u);
    EXPECT_EQ(m.achievements[0].Id, "a");
    EXPECT_EQ(m.achievements[0].PercentageOrTotalSteps, 3);
    EXPECT_FALSE(m.achievements[0].Reported);
    m.SubmitScore(10, "total");
    m.SubmitScore(-1, "bonus");
    m.SubmitScore(20, "total");
    ASSERT_EQ(m.scores.size(), 2u);
    EXPECT_EQ(m.scores[0].value, 20);
    // Every report sends the whole score queue again.
    m.ReportLeaderboards();
    m.ReportLeaderboards();
    EXPECT_EQ(service->sent,
              (std::vector<std::string>{"score total 20", "score bonus -1", "score total 20", "score bonus -1"}));
}

TEST_F(GamesManagerTest, EachKindOfAchievementIsSentAsTheServiceCountsIt) {
    // For achievements in steps, the value is a total cut to whole steps and only the difference
    // is sent: 12.9 becomes 12, less the 10 already there, so an increment of 2. A standard one is
    // sent as 0 or 100 percent, with 1 as the threshold.
    struct Case {
        const char* what;
        float value;
        int64_t steps, current;  // at the service; steps 0: standard, -1: unknown to it
        bool accepted;
        std::vector<std::string> sends;
        // The percentage is written back to the queue, even when the report is refused; a total of
        // steps stays as submitted.
        double valueAfter;
        bool reported;
    } cases[] = {
        {"steps still missing", 12.9f, 20, 10, true, {"increment x 2"}, 12.9f, true},
        {"no steps missing", 12.9f, 20, 12, true, {}, 12.9f, false},
        {"service ahead", 3, 20, 12, true, {}, 3, false},
        {"standard below 1", 0.5f, 0, 0, true, {"progress x 0"}, 0, true},
        {"standard at 1", 1, 0, 0, true, {"progress x 100"}, 100, true},
        {"standard refused", 1, 0, 0, false, {"progress x 100"}, 100, false},
        {"unknown to the service", 5, -1, 0, true, {}, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameCenterManager& m = Manager();
        // All cases share one manager and one service, so each has to begin with empty queues and
        // records.
        m.achievements.clear();
        service->known.clear();
        service->sent.clear();
        if (c.steps >= 0) service->Know("x", c.steps, c.current);
        service->answer = c.accepted;
        m.SubmitAchievement(c.value, "x");
        m.ReportAchievements("");
        service->AnswerAll();
        std::vector<std::string> sends(service->sent.begin() + 1, service->sent.end());
        EXPECT_EQ(service->sent.front(), "lookup x");
        EXPECT_EQ(sends, c.sends);
        EXPECT_FLOAT_EQ(Entry("x").PercentageOrTotalSteps, c.valueAfter);
        EXPECT_EQ(Entry("x").Reported, c.reported);
        EXPECT_FALSE(Entry("x").sending);
        // A reported entry is not sent again; an unreported one is looked at again.
        service->sent.clear();
        m.ReportAchievements("");
        // Before any answer is released, an unreported entry can have caused only its lookup.
        EXPECT_EQ(service->sent.size(), c.reported ? 0u : 1u);
        // Answers the lookup just made, so that no held answer reaches into the next case.
        service->AnswerAll();
    }
}

TEST_F(GamesManagerTest, AnEntryOnItsWayIsNotSentTwiceAndAnAnswerMarksOnlyTheValueItCarried) {
    GameCenterManager& m = Manager();
    service->Know("deaths", 100, 0);
    service->Know("credits", 0);
    m.SubmitAchievement(4, "deaths");
    m.SubmitAchievement(1, "credits");
    m.ReportAchievements("");
    m.ReportAchievements("");  // before any answer
    EXPECT_EQ(service->sent, (std::vector<std::string>{"lookup deaths", "lookup credits"}));

    // The answers come in the other order; each marks its own entry.
    service->Answer(1);
    service->Answer(0);
    EXPECT_EQ(service->sent.back(), "increment deaths 4");
    m.ReportAchievements("");  // both are on their way
    // Two lookups and the two reports that followed from them; the extra call added nothing.
    EXPECT_EQ(service->sent.size(), 4u);
    m.SubmitAchievement(6, "deaths");  // a new total while the increment is out
    // The credits report was queued first and is at index 0, the increment at index 1.
    service->Answer(1);                // the increment of 4 is accepted
    service->Answer(0);                // the credits
    EXPECT_TRUE(Entry("credits").Reported);
    // The accepted answer was for 4 while the entry now holds 6, so it stays unreported. It is no
    // longer on its way, though, and can be sent again.
    EXPECT_FALSE(Entry("deaths").Reported);
    EXPECT_FALSE(Entry("deaths").sending);

    // The fake service does not add up increments, so its count is moved by hand. The next report
    // then has to send 6 - 4 = 2.
    service->known["deaths"].currentSteps = 4;
    service->sent.clear();
    m.ReportAchievements("");
    service->AnswerAll();
    EXPECT_EQ(service->sent, (std::vector<std::string>{"lookup deaths", "increment deaths 2"}));
    EXPECT_TRUE(Entry("deaths").Reported);
}

TEST_F(GamesManagerTest, SigningInComesBeforeReportsAndScreens) {
    service->signedIn = false;
    service->signInAnswer = false;
    std::vector<platform::GamesScreen> opened;
    platform::GamesService::SetScreenHook([&](platform::GamesScreen s) { opened.push_back(s); });
    std::vector<std::string> lines;
    int id = engine::AddLogListener([&](engine::LogLevel, std::string_view t) { lines.emplace_back(t); });

    GameCenterManager& m = Manager();  // signs in when made
    m.ReportAchievements("");
    EXPECT_EQ(lines.back(), "No Achievement in list");
    m.SubmitAchievement(1, "credits");
    m.SubmitScore(7, "total");
    m.ReportAchievements("");
    EXPECT_FALSE(m.RevealAchievement("secret"));
    m.ReportLeaderboards();  // sent even signed out
    EXPECT_EQ(service->sent, (std::vector<std::string>{"sign in", "score total 7"}));

    int failed = 0;
    m.Authenticate({}, [&] { ++failed; });
    m.ShowAchievements();
    // The score is already out, but its answer is decided at release, so it now fails.
    service->answer = false;
    service->AnswerAll();
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(m.isAuthenticated);
    EXPECT_EQ(Ledgerwick::PlayerPrefs::GetInt(GameCenterManager::kSavedKey), 0);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Score Report failed!"), 1);
    // One for each sign-in that was refused: the one at the manager's creation, the one from
    // Authenticate and the one from ShowAchievements.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "IsAuthenticatedGameCenter false"), 3);

    service->signInAnswer = true;
    m.ShowLeaderboard();
    // The screen has to wait for the sign-in to be answered.
    EXPECT_TRUE(opened.empty());
    service->AnswerAll();
    EXPECT_EQ(opened, std::vector{platform::GamesScreen::Leaderboards});
    EXPECT_TRUE(m.isAuthenticated);
    EXPECT_EQ(Ledgerwick::PlayerPrefs::GetInt(GameCenterManager::kSavedKey), 1);

    const size_t before = service->sent.size();
    m.ShowAchievements();  // signed in: at once
    EXPECT_EQ(opened.back(), platform::GamesScreen::Achievements);
    // False even though the report goes out, as the next two checks show; the outcome arrives
    // later, in the log.
    EXPECT_FALSE(m.RevealAchievement("secret"));
    EXPECT_EQ(service->sent.size(), before + 1);
    EXPECT_EQ(service->sent.back(), "progress secret 0");
    service->AnswerAll();
    EXPECT_EQ(lines.back(), "secret couldn't be revealed");
    engine::RemoveLogListener(id);
}

TEST_F(GamesManagerTest, WithTheDevicesOwnServiceProgressReachesTheDataFolder) {
    // Takes the place of the held service, so the fixture's pointer to that one is not used in
    // this test.
    platform::GamesService::Install(std::make_unique<platform::LocalGamesService>(
        std::vector<platform::AchievementDefinition>{{"ach_jumps", "Jumper", 10}, {"ach_credits", "Credits", 0}},
        std::vector<platform::LeaderboardDefinition>{{"lb_total", "Total"}}, platform::LocalGamesService::File()));
    GameCenterManager& m = Manager();
    EXPECT_TRUE(m.isAuthenticated);
    EXPECT_EQ(Ledgerwick::PlayerPrefs::GetInt(GameCenterManager::kSavedKey), 1);
    m.SubmitAchievement(5, "ach_jumps");
    m.SubmitAchievement(1, "ach_credits");
    m.SubmitScore(1234, "lb_total");
    m.ReportAchievements("");
    m.ReportLeaderboards();
    Run(3);
    // The service already counts 5 steps, so a total of 8 has to add only 3. Adding all 8 again
    // would not leave the count at 8.
    m.SubmitAchievement(8, "ach_jumps");
    m.ReportAchievements("");
    Run(3);
    EXPECT_TRUE(Entry("ach_jumps").Reported);
    EXPECT_TRUE(Entry("ach_credits").Reported);

    // A second service on the same file sees only what was saved, not what the first one holds in
    // memory.
    platform::LocalGamesService again({{"ach_jumps", "Jumper", 10}, {"ach_credits", "Credits", 0}},
                                      {{"lb_total", "Total"}}, platform::LocalGamesService::File());
    EXPECT_EQ(again.Achievements()[0].currentSteps, 8);
    EXPECT_TRUE(again.Achievements()[1].unlocked);
    EXPECT_EQ(again.Leaderboards()[0].best, 1234);
}

}  // namespace
