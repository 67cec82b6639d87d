/*
 * Checks how PushService accepts, keeps, presents and drops notices, and how it writes and reads
 * send times. The service is static, so each test resets it over a new data folder and installs a
 * presenter that records titles. Time stands still unless At() moves the device clock and runs a
 * frame, which is when due notices are shown. Calling Reset() in the middle of a test stands for a
 * restart: what survives it must have come from the file.
 */
#include "platform/push_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/config.h"
#include "engine/core/device.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "engine/fixture.h"
#include "platform/register.h"
#include "platform/storage.h"

namespace {

using platform::PushNotice;
using platform::PushService;

class PushServiceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        char dir[] = "/tmp/brackenholt-push-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        data = dir;
        engine::Folders::SetData(data);
        engine::Config::Set("device_id", "0a1b2c3d");
        // After the folder is set, so that the service begins from this test's empty folder and
        // not from what an earlier test left in memory.
        PushService::Reset();
        PushService::SetPresenter([this](const PushNotice& n) { shown.push_back(n.title); });
        logId = engine::AddLogListener([this](engine::LogLevel l, std::string_view t) {
            if (l == engine::LogLevel::Error) errors.emplace_back(t);
        });
        platform::InstallPlatform(eng);
        // The device date is in microseconds, while kNow and the notice times are in seconds.
        engine::Device::SetDate(kNow * 1000000);
    }
    // The listener and the presenter capture this fixture, and the fixed date applies to the whole
    // process; all three must be undone before the fixture goes.
    void TearDown() override {
        engine::RemoveLogListener(logId);
        PushService::SetPresenter({});
        engine::Device::ClearDate();
        std::filesystem::remove_all(data);
    }
    // Consent is required either way. With false nothing is granted, but nothing is withdrawn
    // either, so consent read from the file still stands.
    void Start(bool consent) {
        PushService::Start("test");
        PushService::RequireConsent(true);
        if (consent) {
            PushService::SetConsent(true);
            PushService::SetSubscription(true);
        }
    }
    // `in` counts seconds from kNow, not from the time At() last set: after At(10), a post with 20
    // falls due 10 seconds later.
    void Post(const std::string& title, int64_t in) {
        PushService::Post(PushService::UserId(), {title, "message", kNow + in});
    }
    // Also counted from kNow, so At(5) followed by At(6) moves the clock by one second.
    void At(int64_t seconds) {
        engine::Device::SetDate((kNow + seconds) * 1000000);
        Run();
    }

    static constexpr int64_t kNow = 1'800'000'000;
    std::string data;
    std::vector<std::string> shown, errors;
    uint64_t logId = 0;
};

// 'later' is posted first but 'soon' falls due first, so the order shown follows the due times.
// Second 4 is just too early, and the extra frame at second 6 would reveal a notice shown twice.
TEST_F(PushServiceTest, ANoticeShowsOnceWhenDueAndTheDeliveredAreCleared) {
    Start(true);
    Post("later", 60);
    Post("soon", 5);
    At(4);
    EXPECT_TRUE(shown.empty());
    At(5);
    At(6);
    EXPECT_EQ(shown, std::vector<std::string>{"soon"});
    At(61);
    EXPECT_EQ(shown, (std::vector<std::string>{"soon", "later"}));
    EXPECT_EQ(PushService::DeliveredCount(), 2);
    PushService::ClearDelivered();
    EXPECT_EQ(PushService::DeliveredCount(), 0);
}

TEST_F(PushServiceTest, NothingShowsWithoutConsent) {
    // Posted before any consent: refused outright.
    Start(false);
    // Subscribed but without consent, so the refusal can only come from the missing consent.
    PushService::SetSubscription(true);
    Post("refused", 1);
    EXPECT_TRUE(PushService::Pending().empty());

    // Posted with consent, which is withdrawn before it falls due: dropped, and not shown after consent
    // returns either.
    PushService::SetConsent(true);
    Post("withdrawn", 5);
    PushService::SetConsent(false);
    // Passes the due time of 5 while consent is withdrawn. The frame at 11, with consent back,
    // shows that the notice was dropped and not merely held.
    At(10);
    PushService::SetConsent(true);
    At(11);

    // Consent but no subscription: the same.
    PushService::SetSubscription(false);
    // Consent is on again by now, so the missing subscription alone has to stop this one.
    Post("unsubscribed", 20);
    At(30);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(PushService::Pending().empty());
}

TEST_F(PushServiceTest, ConsentSubscriptionAndPendingNoticesOutliveTheRun) {
    Start(true);
    Post("tomorrow", 86400);
    PushService::Reset();  // as at the next start of the game
    PushService::SetPresenter([this](const PushNotice& n) { shown.push_back(n.title); });
    EXPECT_TRUE(PushService::Consent());
    EXPECT_TRUE(PushService::Subscribed());
    // Grants nothing itself, so the notice a day later shows only because consent, subscription
    // and the notice were all read back.
    Start(false);
    At(86400);
    EXPECT_EQ(shown, std::vector<std::string>{"tomorrow"});

    PushService::SetConsent(false);
    // No frame runs between the withdrawal and this reset, so a save put off to a later frame
    // would be lost.
    PushService::Reset();
    EXPECT_FALSE(PushService::Consent()) << "a withdrawal is written at once";
}

TEST_F(PushServiceTest, ADamagedFileIsSetAsideAndTheServiceGoesOn) {
    // The third text is valid JSON with a consent of the wrong type. It must be refused as a
    // whole, not read as a yes.
    for (const char* text : {"{not json", "[1, 2]", R"({"consent": "yes", "subscribed": true})"}) {
        PushService::Reset();
        errors.clear();
        std::ofstream(PushService::File()) << text;
        // The first question after a reset reads the file, so the error is logged here and the
        // answer falls back to no consent.
        EXPECT_FALSE(PushService::Consent()) << text;
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find("push.json"), std::string::npos) << errors[0];
        PushService::SetConsent(true);  // writes a good file in its place
        PushService::Reset();
        EXPECT_TRUE(PushService::Consent()) << text;
        // Removes the good file just saved, so that the next round starts with its damaged text
        // alone.
        std::filesystem::remove(PushService::File());
    }
    int aside = 0;
    // The trailing dot leaves out push.json itself and counts just the copies set aside. Three of
    // them means that no copy replaced another.
    for (auto& e : std::filesystem::directory_iterator(data))
        if (e.path().filename().string().starts_with("push.json.")) ++aside;
    EXPECT_EQ(aside, 3) << "each damaged file is kept beside";
}

TEST_F(PushServiceTest, ANoticeForAnotherDeviceIsDropped) {
    Start(true);
    // Due at once, so the frame at second 1 would show it if the user id were ignored.
    PushService::Post("device-elsewhere", {"stray", "", kNow});
    At(1);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(PushService::Pending().empty());
}

TEST_F(PushServiceTest, ARequestReachesThisDeviceAtItsTimeAndOneOfAnotherShapeIsRefused) {
    Start(true);
    // Builds a request in the shape PostRequest expects; the tests below vary the ids and the
    // time, or take a part away.
    auto request = [](const nlohmann::json& ids, const std::string& after) {
        return nlohmann::json{{"contents", {{"en", "Your gift is ready"}}},
                              {"headings", {{"en", "Brackenholt"}}},
                              {"include_player_ids", ids},
                              {"send_after", after}};
    };
    const std::string in30 = PushService::SendAfterText(kNow + 30);
    // It is enough that this device is one of the ids listed.
    EXPECT_TRUE(PushService::PostRequest(request({"device-elsewhere", PushService::UserId()}, in30)));
    ASSERT_EQ(PushService::Pending().size(), 1u);
    EXPECT_EQ(PushService::Pending()[0].title, "Brackenholt");
    EXPECT_EQ(PushService::Pending()[0].message, "Your gift is ready");
    At(29);
    EXPECT_TRUE(shown.empty());
    At(30);
    EXPECT_EQ(shown, std::vector<std::string>{"Brackenholt"});

    // The same time text as the accepted request, so the refusal comes from the ids: this device
    // is not among them.
    EXPECT_FALSE(PushService::PostRequest(request({"device-elsewhere"}, in30)));
    nlohmann::json noTitle = request({PushService::UserId()}, in30);
    noTitle.erase("headings");
    // In turn: a time that cannot be read, no ids, an id that is a number, no title, and a value
    // that is not an object. None may leave a pending notice.
    for (const nlohmann::json& bad : {request({PushService::UserId()}, "soon"), request(nlohmann::json::array(), in30),
                                      request({7}, in30), noTitle, nlohmann::json("text")})
        EXPECT_FALSE(PushService::PostRequest(bad)) << bad.dump();
    EXPECT_TRUE(PushService::Pending().empty());
}

// Uses no fixture, as the conversion needs neither the engine nor a data folder.
TEST(PushTimeTest, TheSendAfterTimeIsWrittenInFullAndReadBack) {
    // 1'800'000'000 s is Friday, 15 January 2027, 08:00:00 universal time.
    EXPECT_EQ(PushService::SendAfterText(1'800'000'000), "Friday, 15 January 2027 08:00:00");
    EXPECT_EQ(PushService::SendAfterText(0), "Thursday, 01 January 1970 00:00:00");
    // The last second of a leap day in a century year, where both the leap rule and the day
    // boundary could slip.
    EXPECT_EQ(PushService::SendAfterText(951'868'799), "Tuesday, 29 February 2000 23:59:59");
    // Writing and reading must be exact inverses; the last value is the first second of 2100.
    for (int64_t t : {int64_t{0}, int64_t{951'868'799}, int64_t{1'800'000'000}, int64_t{4'102'444'800}})
        EXPECT_EQ(PushService::ReadSendAfter(PushService::SendAfterText(t)), t);
    // Among the refused: a missing time, a month name in another language, a weekday that does not
    // fit the date (15 January 2027 is a Friday), a 31st of April, hour 24, and text after the
    // time.
    for (const char* text : {"", "Friday, 15 January 2027", "Friday, 15 Janvier 2027 08:00:00",
                             "Monday, 15 January 2027 08:00:00", "Sunday, 31 April 2027 08:00:00",
                             "Friday, 15 January 2027 24:00:00", "Friday, 15 January 2027 08:00:00 and more"})
        EXPECT_FALSE(PushService::ReadSendAfter(text).has_value()) << text;
}

}  // namespace
