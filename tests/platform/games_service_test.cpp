/*
 * Runs LocalGamesService against a new temporary data folder for each test and checks its
 * standing, its stored file, its definitions reader and its screen hook. Make() builds a service
 * over a small fixed set of definitions, and a second Make() on the same folder stands for a later
 * launch, so what that one reports must have come from disk. Requests go through Ask(), which runs
 * a frame, because an answer has to arrive after the call has returned. A log listener gathers
 * error lines, and the tests count them to tell a quiet load from a damaged one.
 */
#include "platform/games_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/config.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "engine/fixture.h"
#include "platform/storage.h"

namespace {

using platform::AchievementState;
using platform::LocalGamesService;

class GamesServiceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A writable array, not a pointer to a literal: mkdtemp replaces the six X's in place with
        // the name it created.
        char dir[] = "/tmp/brackenholt-games-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        data = dir;
        // Has to come before a test calls Make() or File(), so that the standing lands in this
        // test's own folder and starts empty.
        engine::Folders::SetData(data);
        // The listener captures this fixture, so TearDown must remove it before the fixture is
        // destroyed.
        logId = engine::AddLogListener([this](engine::LogLevel l, std::string_view t) {
            if (l == engine::LogLevel::Error) errors.emplace_back(t);
        });
    }
    void TearDown() override {
        engine::RemoveLogListener(logId);
        std::filesystem::remove_all(data);
    }
    // The four achievements cover both kinds in both visibilities: 'jumps' counts 10 steps,
    // 'credits' is standard with 0 steps, 'secret' is hidden and standard, 'secret_steps' is
    // hidden and counts 4. 'jumps' has to stay first, since a test reads it by index 0.
    std::unique_ptr<LocalGamesService> Make() {
        return std::make_unique<LocalGamesService>(
            std::vector<platform::AchievementDefinition>{{"jumps", "Jumper", 10, false},
                                                         {"credits", "Credits", 0, false},
                                                         {"secret", "Secret", 0, true},
                                                         {"secret_steps", "Secret Steps", 4, true}},
            std::vector<platform::LeaderboardDefinition>{{"total", "Total"}}, LocalGamesService::File());
    }
    /// Calls `op` with a completion and runs a frame; the answer, which must not come inside the call.
    bool Ask(const std::function<void(platform::GamesService::Done)>& op) {
        // An empty optional means "not answered yet". The two checks below test for presence, not
        // for the value, so an answer of false passes the second one and is then returned.
        std::optional<bool> got;
        op([&](bool ok) { got = ok; });
        EXPECT_FALSE(got) << "answered inside the call";
        Run();
        EXPECT_TRUE(got) << "no answer";
        return got.value_or(false);
    }
    // Returns a copy, looked up by id. An unknown id fails the test but still gives a default
    // state, so the caller runs on to its other checks.
    AchievementState State(platform::GamesService& s, const std::string& id) {
        for (auto& a : s.Achievements())
            if (a.id == id) return a;
        ADD_FAILURE() << "no " << id;
        return {};
    }

    std::string data;
    int logId = 0;
    std::vector<std::string> errors;
};

// Works through a fixed list of changes on one service, then holds that service and a second one
// built from the same folder to the same expectations.
TEST_F(GamesServiceTest, ProgressStepsBestScoresAndHiddenFlagsAreKeptInTheDataFolder) {
    auto s = Make();
    EXPECT_TRUE(s->IsSignedIn());
    EXPECT_TRUE(Ask([&](auto d) { s->SignIn(d, nullptr); }));
    EXPECT_TRUE(State(*s, "secret").hidden);

    // The order matters, as later steps build on earlier ones. `ok` is the expected answer, not
    // whether anything changed: reporting 30 percent after 50, or a score of 900 after 1200, is
    // accepted with true and leaves the better value in place.
    struct Step {
        const char* what;
        std::function<void(platform::GamesService::Done)> op;
        bool ok;
    } steps[] = {
        {"increment", [&](auto d) { s->IncrementAchievement("jumps", 4, d, nullptr); }, true},
        {"increment past the end", [&](auto d) { s->IncrementAchievement("jumps", 9, d, nullptr); }, true},
        {"increment a standard one", [&](auto d) { s->IncrementAchievement("credits", 1, d, nullptr); }, false},
        {"increment by nothing", [&](auto d) { s->IncrementAchievement("secret_steps", 0, d, nullptr); }, false},
        {"increment an unknown one", [&](auto d) { s->IncrementAchievement("nobody", 1, d, nullptr); }, false},
        {"half way", [&](auto d) { s->ReportProgress("credits", 50, d, nullptr); }, true},
        {"never back", [&](auto d) { s->ReportProgress("credits", 30, d, nullptr); }, true},
        {"reveal", [&](auto d) { s->ReportProgress("secret", 0, d, nullptr); }, true},
        {"percent of steps", [&](auto d) { s->ReportProgress("secret_steps", 50, d, nullptr); }, true},
        {"progress of an unknown one", [&](auto d) { s->ReportProgress("nobody", 100, d, nullptr); }, false},
        {"score", [&](auto d) { s->ReportScore("total", 1200, d, nullptr); }, true},
        {"lower score", [&](auto d) { s->ReportScore("total", 900, d, nullptr); }, true},
        {"unknown board", [&](auto d) { s->ReportScore("nowhere", 5, d, nullptr); }, false},
    };
    for (auto& step : steps) EXPECT_EQ(Ask(step.op), step.ok) << step.what;

    // A new launch reads the same standing.
    auto again = Make();
    // The first service is still alive here, so one set of checks covers both the state held in
    // memory and the state read back from the file.
    for (platform::GamesService* service :
         {static_cast<platform::GamesService*>(s.get()), static_cast<platform::GamesService*>(again.get())}) {
        AchievementState jumps = State(*service, "jumps"), credits = State(*service, "credits");
        AchievementState secret = State(*service, "secret"), secretSteps = State(*service, "secret_steps");
        EXPECT_TRUE(jumps.incremental);
        // 4 + 9 would be 13; the count stops at the goal of 10 and the achievement unlocks.
        EXPECT_EQ(jumps.currentSteps, 10);
        EXPECT_TRUE(jumps.unlocked);
        EXPECT_DOUBLE_EQ(credits.percent, 50);
        EXPECT_FALSE(credits.unlocked);
        // A report of 0 percent reveals a hidden achievement without unlocking it.
        EXPECT_FALSE(secret.hidden);
        EXPECT_FALSE(secret.unlocked);
        // 50 percent of 4 steps is stored as 2 steps.
        EXPECT_EQ(secretSteps.currentSteps, 2);
        ASSERT_EQ(service->Leaderboards().size(), 1u);
        EXPECT_EQ(service->Leaderboards()[0].best, 1200);
    }
    EXPECT_TRUE(errors.empty());

    // Looked up as the game sees it; an answer whose owner has gone is dropped.
    std::optional<std::optional<AchievementState>> found, unknown, dropped;
    auto owner = std::make_shared<engine::Life>();
    // The outer optional records whether the callback ran, the inner one whether the id exists. So
    // 'nobody' ends as a present outer with an empty inner, while the dropped answer leaves the
    // outer one empty.
    again->LoadAchievement(
        "jumps", [&](auto a) { found = a; }, nullptr);
    again->LoadAchievement(
        "nobody", [&](auto a) { unknown = a; }, nullptr);
    again->LoadAchievement(
        "jumps", [&](auto a) { dropped = a; }, owner);
    // The owner ends after the call but before the frame that would answer, which is the gap in
    // which a callback could reach an object already gone.
    owner->alive = false;
    Run();
    ASSERT_TRUE(found && *found);
    EXPECT_EQ((*found)->name, "Jumper");
    EXPECT_EQ((*found)->totalSteps, 10);
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(*unknown);
    EXPECT_FALSE(dropped);
}

// Each round damages the file in another way and expects one error, the damaged text kept under a
// numbered name, an empty standing, and a file that saves and loads again.
TEST_F(GamesServiceTest, ADamagedFileIsSetAsideAndTheGameGoesOn) {
    const std::string file = LocalGamesService::File();
    // The kinds differ on purpose: text that does not parse, valid JSON whose top level is a list,
    // and an object whose 'achievements' is a number. Parsing alone would catch only the first of
    // these.
    const char* damaged[] = {"not json at all", "[1, 2]", R"({"achievements": 5})", ""};
    int n = 0;
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Make() opens the file. It also replaces the good file the previous round saved.
        std::ofstream(file) << text;
        // Cleared each round, so that the single error expected below belongs to this load.
        errors.clear();
        auto s = Make();
        ++n;
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("could not be read"), std::string::npos) << errors[0];
        // The number counts up with the files already set aside: the first round finds its text
        // under 1, the second under 2. Earlier copies are not overwritten.
        EXPECT_EQ(platform::ReadFile(file + ".unreadable-" + std::to_string(n)), text);
        EXPECT_EQ(State(*s, "jumps").currentSteps, 0);
        EXPECT_TRUE(Ask([&](auto d) { s->IncrementAchievement("jumps", 3, d, nullptr); }));
        // Another service reads 3 back, which shows that a good file now stands where the damaged
        // one was.
        EXPECT_EQ(Make()->Achievements()[0].currentSteps, 3);
    }
    // Entries of the wrong shape inside a good file are only left out.
    std::ofstream(file) << R"({"achievements": {"jumps": {"steps": "many"}, "credits": {"percent": 100}},
                               "scores": {"total": "high"}})";
    errors.clear();
    auto s = Make();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(State(*s, "jumps").currentSteps, 0);
    // The bad 'jumps' entry beside it does not stop 'credits' from loading, and 100 percent counts
    // as unlocked.
    EXPECT_TRUE(State(*s, "credits").unlocked);
    // A score that is not a number leaves `best` empty instead of turning it into 0.
    EXPECT_FALSE(s->Leaderboards()[0].best);
}

// With the numbers 1 to 999 taken, the service can neither read the file nor rename it. It must
// then answer false to changes and leave the text alone, since saving would destroy the only copy.
TEST_F(GamesServiceTest, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    const std::string file = LocalGamesService::File();
    std::ofstream(file) << "half a file";
    // Every name it could be moved to is taken.
    for (int i = 1; i < 1000; ++i) std::ofstream(file + ".unreadable-" + std::to_string(i)) << "older";
    auto s = Make();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nor moved aside"), std::string::npos) << errors[0];
    // The game goes on; what this run earns is only not kept.
    EXPECT_FALSE(Ask([&](auto d) { s->IncrementAchievement("jumps", 3, d, nullptr); }));
    // Destroyed before the file is read, so a save made on the way out would be caught as well.
    s.reset();
    EXPECT_EQ(platform::ReadFile(file), "half a file");
}

// Holds the shipped definitions and the shipped settings against each other, so that adding,
// removing or renaming an identifier on one side alone fails here. The totals and the group table
// must be updated together with the content.
TEST_F(GamesServiceTest, TheShippedDefinitionsMatchTheIdentifierSettings) {
    const std::string content = std::string(BRACKENHOLT_TEST_CONTENT) + "/../../content";
    std::vector<platform::AchievementDefinition> achievements;
    std::vector<platform::LeaderboardDefinition> boards;
    LocalGamesService::ReadDefinitions(content + "/games_service.yaml", achievements, boards);
    EXPECT_EQ(achievements.size(), 79u);
    EXPECT_EQ(boards.size(), 29u);

    // Emptied first, so that Config::Get below answers from the shipped settings and not from
    // values set earlier.
    engine::Config::Clear();
    engine::Config::Load(content + "/settings.yaml");
    // Maps "group/id" to the number of settings that name it. The group in the key keeps an
    // achievement and a leaderboard with the same id apart, and starting at 0 makes an identifier
    // no setting names show up at the end.
    std::map<std::string, int> named;
    for (auto& a : achievements) named["gs_achievement/" + a.id] = 0;
    for (auto& b : boards) named["gs_leaderboard/" + b.id] = 0;
    YAML::Node settings = YAML::LoadFile(content + "/settings.yaml");
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        const std::string key = it->first.as<std::string>();
        for (const char* group : {"gs_achievement", "gs_leaderboard"})
            if (key.rfind(std::string(group) + "_", 0) == 0) {
                // The setting's value is the identifier, not its key, so a key may be worded
                // differently from the id it points to.
                auto target = named.find(std::string(group) + "/" + engine::Config::Get(key));
                ASSERT_NE(target, named.end()) << key << " names nothing the service defines";
                ++target->second;
            }
    }
    // 0 means a definition no setting reaches; 2 means two settings point at the same one.
    for (auto& [id, count] : named) EXPECT_EQ(count, 1) << id << " is named by " << count << " settings";

    // Group by group as the hooks and the tracker use them: how many, and whether they count steps
    // (each step goal above the one before) or are standard.
    struct Group {
        // Matched against the start of the id. No prefix here begins another one, so an id is
        // counted in one group at most; a new row must keep to that or the sum below goes wrong.
        const char* prefix;
        int count;
        bool incremental;
    } groups[] = {
        {"ach_deaths_", 11, true},
        {"ach_air_deaths_", 9, true},
        {"ach_distance_", 10, false},
        {"ach_stops_", 8, true},
        {"ach_jumps_", 9, true},
        {"ach_combos_", 3, true},
        {"ach_stars_", 3, true},
        {"ach_all_stars", 1, false},
        {"ach_coins_spent_", 3, true},
        {"ach_coins_goal_", 2, false},
        {"ach_credits", 1, false},
        {"ach_first_level", 1, false},
        {"ach_one_star_char", 4, false},
        {"ach_three_stars_char", 4, false},
        {"ach_three_star_levels_", 3, true},
        {"ach_three_star_share", 1, false},
        {"ach_chars_owned_", 3, false},
        {"ach_chars_used_", 3, false},
    };
    size_t seen = 0;
    for (const Group& g : groups) {
        int count = 0;
        // Starts again at 0 for each group, so the first goal must be above 0 and the rest must
        // rise in the order the file lists them.
        int64_t last = 0;
        for (auto& a : achievements) {
            if (a.id.rfind(g.prefix, 0) != 0) continue;
            ++count;
            EXPECT_EQ(a.steps > 0, g.incremental) << a.id;
            if (g.incremental) EXPECT_GT(a.steps, last) << a.id << " asks no more than the one before";
            last = a.steps;
        }
        EXPECT_EQ(count, g.count) << g.prefix;
        seen += static_cast<size_t>(count);
    }
    // The group counts add up to 79, so equality here means that no achievement falls outside the
    // table.
    EXPECT_EQ(seen, achievements.size());
    // Every row has its words and a picture that exists.
    for (auto& a : achievements) {
        // A name that merely repeats the id counts as missing.
        EXPECT_FALSE(a.name.empty() || a.name == a.id) << a.id;
        EXPECT_FALSE(a.description.empty()) << a.id;
        EXPECT_TRUE(std::filesystem::exists(content + "/" + a.icon)) << a.id << ": " << a.icon;
    }
    for (auto& b : boards) EXPECT_NE(b.name, b.id);
}

TEST_F(GamesServiceTest, MistakesInTheDefinitionsNameTheFileAndLine) {
    const std::string path = data + "/defs.yaml";
    struct Case {
        const char* text;
        const char* expect;
    } cases[] = {
        {"achievements:\n  - {id: a}\n  - {id: b, colour: red}\n", ":3: unknown field 'colour'"},
        {"achievements:\n  - {id: a}\n  - {id: a}\n", ":3: 'a' is listed twice"},
        {"achievements:\n  - {id: a, steps: -2}\n", ":2: 'steps' must be 0"},
        {"leaderboards:\n  - {name: Total}\n", ":2: expected an 'id'"},
        {"achievements:\n  - {id: a, steps: lots}\n", ":2: expected a number"},
        {"achievements: [\n", "defs.yaml:"},
    };
    for (const Case& c : cases) {
        std::ofstream(path) << c.text;
        // New lists for each case, so nothing read in one can carry over into the next.
        std::vector<platform::AchievementDefinition> a;
        std::vector<platform::LeaderboardDefinition> b;
        try {
            LocalGamesService::ReadDefinitions(path, a, b);
            // Reached only when nothing was thrown; without it, a mistake that is silently
            // accepted would pass.
            ADD_FAILURE() << c.text << " was read";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
        }
    }
}

TEST_F(GamesServiceTest, ScreensOpenThroughTheInterfacesHook) {
    auto s = Make();
    std::vector<std::string> infos;
    // Takes every level, unlike the fixture's listener, so the count of 1 also shows that nothing
    // else was logged. It holds a reference to `infos` and is removed as soon as the call is over.
    int id = engine::AddLogListener([&](engine::LogLevel, std::string_view t) { infos.emplace_back(t); });
    s->ShowScreen(platform::GamesScreen::Achievements);
    engine::RemoveLogListener(id);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_NE(infos[0].find("achievements screen is not available"), std::string::npos);

    std::vector<platform::GamesScreen> opened;
    // The hook belongs to the class and not to `s`, so it would outlast this test. It is cleared
    // at the end because it refers to the local `opened`.
    platform::GamesService::SetScreenHook([&](platform::GamesScreen screen) { opened.push_back(screen); });
    s->ShowScreen(platform::GamesScreen::Leaderboards);
    s->ShowScreen(platform::GamesScreen::Achievements);
    EXPECT_EQ(opened, (std::vector{platform::GamesScreen::Leaderboards, platform::GamesScreen::Achievements}));
    platform::GamesService::SetScreenHook({});
}

}  // namespace
