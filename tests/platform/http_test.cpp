/*
 * Drives Http against a real server on the loopback address and against the built-in device
 * addresses. Get() only queues a request; answers arrive while the test calls Http::Poll, so the
 * tests poll until a result is there or a limit passes. The network switch, the device date and
 * the request queue are shared by the whole process, and TearDown puts them back. The server's hit
 * counter shows whether a request left at all.
 */
#include "platform/http.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/config.h"
#include "engine/core/device.h"
#include "platform/loopback_server.h"

namespace {

using platform::Http;
using platform::HttpFailure;
using platform::HttpResult;

class HttpTest : public ::testing::Test {
protected:
    // Cancels first, because callbacks still waiting refer to locals of a test that has ended. An
    // offline switch or a fixed date left behind would change the outcome of later tests.
    void TearDown() override {
        Http::CancelAll();
        engine::Device::SetNetwork(true);
        engine::Device::ClearDate();
    }
    /// Sends one GET and polls until it is answered.
    HttpResult Fetch(const std::string& url, platform::HttpOptions options = {}) {
        std::optional<HttpResult> got;
        Http::Get(
            url, [&](const HttpResult& r) { got = r; }, nullptr, options);
        EXPECT_FALSE(got) << "answered inside the call";
        EXPECT_TRUE(PollUntil(&Http::Poll, [&] { return got.has_value(); })) << url;
        return got.value_or(HttpResult{});
    }
    // A new server for each test, so its hit count starts at 0.
    LoopbackServer server;
};

TEST_F(HttpTest, ServerAnswersEndInTheirOwnWay) {
    server.Answer("/ok", 200, R"({"a":1})");
    server.Answer("/broken", 500, "oops");
    server.Answer("/gone", 404, "");
    server.Answer("/moved", 302, "", server.Url("/ok"));
    server.Answer("/big", 200, std::string(5000, 'x'));
    // Status is 0 where no complete answer was taken, as with the oversized body (5000 bytes
    // against a limit of 1000) and the time-out. A failed status drops the body, so "oops" does
    // not come through. The redirect is followed and reports the final 200.
    struct Case {
        std::string path;
        HttpFailure failure;
        long status;
        std::string body;
    } cases[] = {
        {"/ok", HttpFailure::None, 200, R"({"a":1})"}, {"/moved", HttpFailure::None, 200, R"({"a":1})"},
        {"/broken", HttpFailure::Status, 500, ""},     {"/gone", HttpFailure::Status, 404, ""},
        {"/big", HttpFailure::TooLarge, 0, ""},        {"/hang", HttpFailure::Timeout, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Only the hang waits for its time-out; the rest answer at once.
        const double timeout = c.failure == HttpFailure::Timeout ? 0.3 : 10;
        HttpResult r = Fetch(server.Url(c.path), {.timeoutSeconds = timeout, .maxBytes = 1000});
        EXPECT_EQ(r.failure, c.failure) << r.error;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.ok(), r.error.empty());
        if (!r.ok()) EXPECT_NE(r.error.find(server.Url(c.path)), std::string::npos) << r.error;
    }
    // Failed and timed-out requests must leave the queue too, not just the successful ones.
    EXPECT_EQ(Http::Pending(), 0u);
}

TEST_F(HttpTest, AddressesThatAreNotWebAddressesNeverLeave) {
    // Covers other schemes, an address with no scheme, and a device address that does not exist.
    // The hit count then confirms that nothing was sent.
    for (const char* url : {"", "ftp://127.0.0.1/x", "file:///etc/passwd", "127.0.0.1/x", "device:nothing"}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(Fetch(url).failure, HttpFailure::BadUrl);
    }
    EXPECT_EQ(server.hits, 0);
}

TEST_F(HttpTest, NoServerOnThePortIsATransportFailure) {
    // Opened and deleted at once to get a port that was just free and that no server of this test
    // listens on any more. The address has to be copied before the delete.
    LoopbackServer* closed = new LoopbackServer;
    const std::string url = closed->Url("/ok");
    delete closed;
    HttpResult r = Fetch(url);
    EXPECT_EQ(r.failure, HttpFailure::Transport);
    EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpTest, OfflineFailsAtOnceAndCutsTransfersInFlight) {
    // The route exists, so the failures below come from the switch and not from a missing page.
    // The device addresses obey the switch as well, although they need no server.
    server.Answer("/ok", 200, "fine");
    engine::Device::SetNetwork(false);
    EXPECT_EQ(Fetch(server.Url("/ok")).failure, HttpFailure::Offline);
    EXPECT_EQ(Fetch(Http::kDeviceTime).failure, HttpFailure::Offline);
    EXPECT_EQ(Fetch(Http::kDeviceProbe).failure, HttpFailure::Offline);
    EXPECT_EQ(server.hits, 0);

    engine::Device::SetNetwork(true);
    std::optional<HttpResult> got, device;
    Http::Get(Http::kDeviceTime, [&](const HttpResult& r) { device = r; });
    Http::Get(server.Url("/hang"), [&](const HttpResult& r) { got = r; });
    // Waits until the server has the request, so that the transfer is really under way when the
    // network is cut.
    ASSERT_TRUE(PollUntil(&Http::Poll, [&] { return server.hits == 1; }));
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->ok());
    // `device` still holds the earlier success, so the later check passes only if this second
    // request overwrites it. It is queued while online and cut before any poll.
    Http::Get(Http::kDeviceTime, [&](const HttpResult& r) { device = r; });
    engine::Device::SetNetwork(false);
    Http::Poll();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->failure, HttpFailure::Offline);
    EXPECT_EQ(device->failure, HttpFailure::Offline);
}

TEST_F(HttpTest, AnswersOfDeadOwnersAndCancelledRequestsAreDropped) {
    server.Answer("/ok", 200, "fine");
    int calls = 0;
    auto owner = std::make_shared<engine::Life>();
    Http::Get(
        server.Url("/ok"), [&](const HttpResult&) { ++calls; }, owner);
    const Http::Id cancelled = Http::Get(server.Url("/ok"), [&](const HttpResult&) { ++calls; });
    Http::Get(
        Http::kDeviceProbe, [&](const HttpResult&) { ++calls; }, owner);
    // A callback that cancels a later answer of the same batch.
    Http::Id later = 0;
    // `later` is captured by reference and gets its id on the next line, before any poll. When
    // this answer is delivered, it therefore cancels the one queued right behind it.
    Http::Get(Http::kDeviceProbe, [&](const HttpResult&) { Http::Cancel(later); });
    later = Http::Get(Http::kDeviceProbe, [&](const HttpResult&) { ++calls; });
    Http::Cancel(cancelled);
    owner->alive = false;
    Http::Poll();
    // Dropped requests must also finish and leave the queue; the web transfers may need more than
    // the one poll above.
    EXPECT_TRUE(PollUntil(&Http::Poll, [] { return Http::Pending() == 0; }));
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpTest, TheStandInsAnswerFromTheDevice) {
    engine::Config::Clear();
    EXPECT_EQ(Http::TimeServiceUrl(), Http::kDeviceTime);
    EXPECT_EQ(Http::ProbeUrl(), Http::kDeviceProbe);
    engine::Config::Set("time_url", server.Url("/t"));
    EXPECT_EQ(Http::TimeServiceUrl(), server.Url("/t"));

    // 2027-01-31T10:00:05.25 UTC
    engine::Device::SetDate(1801389605250000);
    HttpResult r = Fetch(Http::kDeviceTime);
    ASSERT_TRUE(r.ok()) << r.error;
    auto j = nlohmann::json::parse(r.body);
    EXPECT_EQ(j["datetime"], "2027-01-31T10:00:05.250000+00:00");
    EXPECT_EQ(j["unixtime"], 1801389605);
    EXPECT_EQ(j["timezone"], "Etc/UTC");
    EXPECT_TRUE(Fetch(Http::kDeviceProbe).ok());
}

}  // namespace
