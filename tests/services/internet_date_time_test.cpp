/*
 * Checks the clock that fetches the current time from a web service, cuts it to the minute and
 * reports each fetch through an event. The fixture serves replies from a loopback server and
 * records every result, together with the connection flag as a listener sees it at that moment.
 * Tests start fetches by hand, by a resume from pause or by letting game time pass, and run frames
 * until a result arrives. Failed fetches have to clear the clock and not leave the old time
 * standing.
 */
#include "services/internet_date_time.h"

#include <optional>
#include <vector>

#include "services/services_fixture.h"

namespace {

using Result = InternetDateTime::WorldClockResult;

// The parts have to form a real date, since the result is taken without a check.
core::DateTime At(int y, int mo, int d, int h, int mi) { return *core::DateTime::FromParts(y, mo, d, h, mi); }

class ClockTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Answer(R"({"abbreviation":"UTC","datetime":"2019-03-04T21:07:45.123456+00:00","unixtime":1551733665})");
        InternetDateTime::OnWorldClockFinished.Add([this](const Result& r) {
            results.push_back(r);
            // Noted inside the event because the flag may change right after the listeners have
            // run.
            flagInEvent.push_back(InternetDateTime::bHasInternetConnection());
        });
    }
    void TearDown() override {
        // The listener refers to this fixture and has to go before the fixture does.
        InternetDateTime::OnWorldClockFinished.Clear();
        ServicesTest::TearDown();
    }
    void Answer(const std::string& body, int status = 200) {
        server.Answer(kPath, status, body);
        engine::Config::Set("time_url", server.Url(kPath));
    }
    /// Fetches and runs frames until the fetch has ended; its result.
    Result FetchNow() {
        // Waits for one result more than before, so earlier results in the list do no harm.
        const size_t before = results.size();
        InternetDateTime::Instance().Fetch();
        EXPECT_TRUE(RunUntil([&] { return results.size() > before; }));
        return results.empty() ? Result(std::string("no result")) : results.back();
    }

    static constexpr const char* kPath = "/api/timezone/Etc/UTC";
    std::vector<Result> results;
    std::vector<bool> flagInEvent;
};

TEST_F(ClockTest, AGoodReplySetsTheClockToTheMinuteAndEveryFailureClearsIt) {
    EXPECT_EQ(InternetDateTime::Now(), core::DateTime{});
    struct Case {
        const char* what;
        std::string body;
        int status;
        std::optional<core::DateTime> expect;
    } cases[] = {
        {"seconds and offset are not read", R"({"datetime":"2024-12-31T23:59:59.999999+00:00"})", 200,
         At(2024, 12, 31, 23, 59)},
        {"server error", "{}", 500, std::nullopt},
        {"rubbish", "<html>not a clock</html>", 200, std::nullopt},
        {"no datetime member", R"({"utc_datetime":"2024-12-31T23:59:59+00:00"})", 200, std::nullopt},
        {"too short", R"({"datetime":"2024-12-31T23"})", 200, std::nullopt},
        {"parts that are not numbers", R"({"datetime":"2024-1x-31T23:59:00+00:00"})", 200, std::nullopt},
        {"impossible day", R"({"datetime":"2023-02-29T10:00:00+00:00"})", 200, std::nullopt},
        {"impossible hour", R"({"datetime":"2024-06-01T24:10:00+00:00"})", 200, std::nullopt},
        {"leap day", R"({"datetime":"2024-02-29T00:00:00+00:00"})", 200, At(2024, 2, 29, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a clock that is set.
        Answer(R"({"datetime":"2019-03-04T21:07:45.123456+00:00"})");
        // Begins with a set clock, since otherwise a failure that merely left the clock alone
        // would look the same as one that cleared it.
        ASSERT_TRUE(FetchNow().succeeded);
        ASSERT_EQ(InternetDateTime::Now(), At(2019, 3, 4, 21, 7));

        Answer(c.body, c.status);
        Result r = FetchNow();
        EXPECT_EQ(r.succeeded, c.expect.has_value());
        EXPECT_EQ(InternetDateTime::bHasInternetConnection(), c.expect.has_value());
        EXPECT_EQ(InternetDateTime::Now(), c.expect.value_or(core::DateTime{}));
        EXPECT_EQ(r.result, c.expect.value_or(core::DateTime{}));
        EXPECT_EQ(r.error.has_value(), !c.expect.has_value());
        EXPECT_FALSE(InternetDateTime::Instance().Fetching());
    }
    EXPECT_EQ(eng.world().FindOfType<InternetDateTime>(), &InternetDateTime::Instance());
}

TEST_F(ClockTest, ListenersOfTheFirstSuccessStillReadTheFlagClear) {
    Result r = FetchNow();
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(r.result, At(2019, 3, 4, 21, 7));
    // The flag is raised only after the listeners have run. At the second success it still stands
    // from the first, so they then read it as set.
    EXPECT_FALSE(flagInEvent.back());
    EXPECT_TRUE(InternetDateTime::bHasInternetConnection());
    EXPECT_TRUE(FetchNow().succeeded);
    EXPECT_TRUE(flagInEvent.back());
}

TEST_F(ClockTest, AHangingServerTimesOutAndAResumeGivesUpTheHangingFetch) {
    // Far longer than the test waits, so the hanging fetch cannot end by itself in the first part.
    engine::Config::Set("http_timeout", "30");
    engine::Config::Set("time_url", server.Url("/hang"));
    InternetDateTime& clock = InternetDateTime::Instance();
    Run(2);  // the first run fetches
    ASSERT_TRUE(RunUntil([&] { return server.hits == 1; }));
    clock.Fetch();  // one runs already
    Run(3);
    // A call to Fetch during a running fetch starts no second request.
    EXPECT_EQ(server.hits, 1);
    EXPECT_TRUE(results.empty());

    // Back from a pause: the hanging fetch is dropped and a new one goes to the time service.
    engine::Config::Set("time_url", server.Url(kPath));
    eng.SetPaused(true);
    eng.SetPaused(false);
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    // The dropped fetch reports nothing; the single result is that of the new one.
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].succeeded);
    // The hanging request has to be gone as well, not just ignored.
    EXPECT_EQ(platform::Http::Pending(), 0u);

    // With a short time-out, the hang is a failed fetch.
    engine::Config::Set("http_timeout", "0.3");
    engine::Config::Set("time_url", server.Url("/hang"));
    Result r = FetchNow();
    EXPECT_FALSE(r.succeeded);
    ASSERT_TRUE(r.error);
    EXPECT_NE(r.error->find("within"), std::string::npos) << *r.error;
    EXPECT_FALSE(InternetDateTime::bHasInternetConnection());
}

TEST_F(ClockTest, TheStandInFollowsTheDeviceClockAndTheNetworkFlag) {
    engine::Config::Set("time_url", "");
    engine::Device::SetDate(1801389605250000);  // 2027-01-31T10:00:05.25 UTC
    InternetDateTime::Instance();
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    EXPECT_TRUE(results.back().succeeded);
    // Seconds are dropped here as with a server's reply: 10:00:05.25 reads as 10:00.
    EXPECT_EQ(InternetDateTime::Now(), At(2027, 1, 31, 10, 0));

    engine::Device::SetNetwork(false);
    Result off = FetchNow();
    EXPECT_FALSE(off.succeeded);
    EXPECT_EQ(InternetDateTime::Now(), core::DateTime{});
    // None of this reached the loopback server.
    EXPECT_EQ(server.hits, 0);

    engine::Device::SetNetwork(true);
    // Adds 3600 seconds in microseconds, one hour, so 10:00 becomes 11:00.
    engine::Device::SetDate(1801389605250000 + 3600'000000LL);
    EXPECT_TRUE(FetchNow().succeeded);
    EXPECT_EQ(InternetDateTime::Now(), At(2027, 1, 31, 11, 0));
}

TEST_F(ClockTest, ItFetchesEveryFiveMinutesOfGameTimeOnly) {
    engine::Config::Set("time_url", "");
    InternetDateTime::Instance();
    auto minutes = [&](double m) {
        // Fifteen frames to the second: 0.1 minutes are 90 frames, or 6 seconds.
        for (int i = 0; i < m * 60 * 15; ++i) {
            clock.Advance(1.0 / 15.0);
            eng.Frame(false);
        }
    };
    minutes(0.1);
    EXPECT_EQ(results.size(), 1u);
    minutes(5);
    EXPECT_EQ(results.size(), 2u);
    // With game time standing still, eleven minutes of frames may bring no fetch.
    engine::Time::SetTimeScale(0);
    minutes(11);
    EXPECT_EQ(results.size(), 2u);
    engine::Time::SetTimeScale(1);
    minutes(10);
    // Game time has now run for 0.1 + 5 + 10 = 15.1 minutes, which gives the fetch at the start
    // and those after 5, 10 and 15 minutes.
    EXPECT_EQ(results.size(), 4u);
}

}  // namespace
