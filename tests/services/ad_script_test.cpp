// The ad driver over a network whose loads and ends the tests decide, on a manual clock.
#include "services/ad_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/device.h"
#include "platform/ad_network.h"
#include "services/ad_controller.h"
#include "services/internet_date_time.h"
#include "services/services_fixture.h"

namespace {

// A video that does nothing by itself: loads and plays are only counted, and the test decides when
// it arrives, ends or fails.
struct FakeVideo : platform::VideoAd {
    int loads = 0, plays = 0;
    bool playable = false, disposed = false;
    void Load() override { ++loads; }
    bool IsPlayable() const override { return playable; }
    void Play() override {
        ++plays;
        // Raised inside Play, so the driver hears of the start before its own call returns.
        OnStarted.Raise();
    }
    void Dispose() override { disposed = true; }
    void Arrive() {
        // Set before the event, so a handler that asks IsPlayable gets the new answer. End clears
        // it first for the same reason.
        playable = true;
        OnPlayable.Raise();
    }
    void End(bool viewed) {
        playable = false;
        OnEnded.Raise(viewed, false);
    }
};

// The interstitial counterpart, with the same rule: the ready flag changes before the event is
// raised.
struct FakeInterstitial : platform::InterstitialAd {
    int loads = 0, shows = 0;
    bool ready = false;
    void Load() override { ++loads; }
    bool IsReady() const override { return ready; }
    void Show() override {
        ++shows;
        OnPresented.Raise();
    }
    void Dispose() override {}
    void Arrive() {
        ready = true;
        OnReceived.Raise();
    }
    void Dismiss() {
        ready = false;
        OnDismissed.Raise();
    }
};

// Writes into the fixture's lists through pointers, because the network itself is moved into
// AdNetwork. Both pointers have to be set before an ad is created.
struct FakeNetwork : platform::AdNetwork {
    std::vector<std::shared_ptr<FakeVideo>>* videos;
    std::vector<std::shared_ptr<FakeInterstitial>>* inters;
    std::shared_ptr<platform::VideoAd> CreateVideo(int32_t) override {
        // The list shares ownership with the driver, so a test can still inspect a video the
        // driver has replaced.
        return videos->emplace_back(std::make_shared<FakeVideo>());
    }
    std::shared_ptr<platform::InterstitialAd> CreateInterstitial(int32_t) override {
        return inters->emplace_back(std::make_shared<FakeInterstitial>());
    }
    // Nothing to dispatch: the tests raise the ad events directly.
    void StartDispatcher(engine::Engine&) override {}
    bool ScreenUp() const override { return false; }
};

class AdDriverTest : public ServicesTest {
protected:
    // The fake network, the dialogs and a confirmed connection have to be in place before the
    // driver is first created on the last line, as it then asks the network for its ads.
    void SetUp() override {
        ServicesTest::SetUp();
        AdController::Reset();
        auto net = std::make_unique<FakeNetwork>();
        net->videos = &videos;
        net->inters = &inters;
        platform::AdNetwork::SetCurrent(std::move(net));
        AdScript::SetDialogs(
            {[this](const std::string& title, const std::string&, const std::string&, AdScript::Action cancel) {
                 // Openings and closings go into one list, so the tests can compare their order
                 // too. The cancel action is kept so that a test can press it.
                 dialogs.push_back(title);
                 cancelAction = std::move(cancel);
             },
             [this] { dialogs.push_back("closed"); }});
        engine::Config::Set("time_url", "");
        InternetDateTime::Instance();
        Run();  // the clock's first fetch starts
        ASSERT_TRUE(RunUntil(
            [] { return !InternetDateTime::Instance().Fetching() && InternetDateTime::bHasInternetConnection(); }));
        // A value other than full volume, so that giving the sound back can be told from setting
        // it to 1.
        engine::AudioListener::SetVolume(0.8f);
        driver = &AdScript::Instance();
    }
    void TearDown() override {
        AdScript::SetDialogs({});
        AdController::Reset();
        // The engine is shut down while the fake network is still installed; only then is the
        // network removed.
        eng.Shutdown();
        platform::AdNetwork::SetCurrent(nullptr);
        ServicesTest::TearDown();
    }
    // 30 frames make a second. Adding 0.5 rounds to the nearest frame, so 4.9 gives 147 even if
    // the product falls just short.
    void Seconds(double s) { Run(static_cast<int>(s * 30 + 0.5)); }
    void GoOffline() {
        engine::Device::SetNetwork(false);
        // Switching the device off is not enough: the connection flag changes only once a new
        // fetch has finished.
        InternetDateTime::Instance().Fetch();
        ASSERT_TRUE(RunUntil([] { return !InternetDateTime::Instance().Fetching(); }));
        ASSERT_FALSE(InternetDateTime::bHasInternetConnection());
    }
    // The newest video, so after a replacement this is the new one and the old one is videos[0].
    FakeVideo& Video() { return *videos.back(); }
    FakeInterstitial& Inter() { return *inters.back(); }
    // A rewarded request that tallies its two actions.
    void AskReward() {
        driver->ShowRewardVideo([this] { ++rewards; }, [this] { ++refusals; });
    }

    std::vector<std::shared_ptr<FakeVideo>> videos;
    std::vector<std::shared_ptr<FakeInterstitial>> inters;
    std::vector<std::string> dialogs;
    AdScript::Action cancelAction;
    AdScript* driver = nullptr;
    int rewards = 0, refusals = 0;
};

TEST_F(AdDriverTest, TheFirstLoadsWaitThreeAndAHalfSecondsAndAnEarlyShowAsksForOne) {
    // Both ads are created with the driver, but neither is loaded yet.
    ASSERT_EQ(videos.size(), 1u);
    ASSERT_EQ(inters.size(), 1u);
    Seconds(1);
    EXPECT_EQ(Video().loads, 0);
    // Nothing is loaded one second in, so this show starts the interstitial's load ahead of the
    // normal wait.
    driver->ShowStatic();
    EXPECT_EQ(Inter().loads, 1);
    // Four seconds in all, past the three and a half of the first load.
    Seconds(3);
    EXPECT_EQ(Video().loads, 1);
}

TEST_F(AdDriverTest, ARewardedVideoRunsTheRewardOnlyWhenWatchedAndGivesTheSoundBack) {
    Seconds(4);
    for (bool watched : {true, false}) {
        rewards = refusals = 0;
        dialogs.clear();
        Video().Arrive();
        bool released = false;
        AdController::CallAdvert(AdController::AdvertPlace::Gameplay, [&](bool) { released = true; });
        released = false;  // released at once (no ad due); waits again once the video shows
        AdScript::SetDialogs({[this](auto& t, auto&, auto&, auto c) { dialogs.push_back(t); }, [] {}});
        AskReward();
        EXPECT_TRUE(dialogs.empty()) << "an ad that is ready plays with no loading dialog";
        EXPECT_EQ(Video().plays, 1);
        EXPECT_EQ(engine::AudioListener::Volume(), 0);
        Seconds(1);
        Video().End(watched);
        EXPECT_EQ(rewards, watched ? 1 : 0);
        EXPECT_EQ(refusals, watched ? 0 : 1);
        EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.8f);
        EXPECT_TRUE(AdController::Counters().creditUsed);
        EXPECT_FALSE(driver->Busy());
        // One load came from the first wait and one from the end of the video.
        EXPECT_EQ(Video().loads, 2) << "the next video loads after the end " << watched;
        Video().playable = false;
        // Puts the fake back to one load and no plays, so the second round can expect the same
        // numbers as the first.
        Video().loads = 1;
        Video().plays = 0;
    }
}

TEST_F(AdDriverTest, AVideoThatLoadsWithinThePollsClosesTheDialogAndPlays) {
    Seconds(4);
    engine::Time::SetTimeScale(0);  // as under the dialog
    AskReward();
    EXPECT_EQ(dialogs, std::vector<std::string>{AdScript::kLoadingTitle});
    // The driver sets the time running again, as its waiting would otherwise stand still under a
    // paused game.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // A loading request whose ad falls due now is ignored by the busy driver and waits for this close.
    int released = 0;
    for (int i = 0; i < 3; ++i) AdController::CallAdvert(AdController::AdvertPlace::Loading, [&](bool) { ++released; });
    // The first two requests have no ad due and are released at once; the third is the one left
    // waiting.
    EXPECT_EQ(released, 2);
    Seconds(2);
    Video().Arrive();
    // Arriving does not start the video by itself; the driver's next poll finds it ready.
    Seconds(0.5);
    EXPECT_EQ(dialogs, (std::vector<std::string>{AdScript::kLoadingTitle, "closed"}));
    EXPECT_EQ(Video().plays, 1);
    EXPECT_EQ(released, 2);
    Video().End(true);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(refusals, 0);
    EXPECT_EQ(released, 3);
    // The loading request that was ignored is not played afterwards; the close only releases its
    // callback.
    EXPECT_EQ(Video().plays, 1);
}

TEST_F(AdDriverTest, ATimeOutRefusesOnceWithTheFailedDialogAndReplacesTheVideo) {
    Seconds(4);
    int released = 0;
    // Two requests bring the loading count to the point where the next one has an ad due.
    AdController::CallAdvert(AdController::AdvertPlace::Loading, {});
    AdController::CallAdvert(AdController::AdvertPlace::Loading, {});
    AskReward();
    AdController::CallAdvert(AdController::AdvertPlace::Loading, [&](bool) { ++released; });  // ignored show
    // Just short of the five second limit; the next 0.2 seconds cross it.
    Seconds(4.9);
    EXPECT_EQ(refusals, 0);
    Seconds(0.2);
    EXPECT_EQ(dialogs, (std::vector<std::string>{AdScript::kLoadingTitle, "closed", AdScript::kFailedTitle}));
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(rewards, 0);
    // Giving up counts as a close for the waiting request too, although no ad was shown.
    EXPECT_EQ(released, 1);
    EXPECT_EQ(videos.size(), 1u);
    Seconds(5.1);
    ASSERT_EQ(videos.size(), 2u) << "a new video object 5 s after giving up";
    EXPECT_TRUE(videos[0]->disposed);
    // The replacement is loaded about a second after it is created, not at once.
    Seconds(1.1);
    EXPECT_EQ(Video().loads, 1);
    EXPECT_EQ(refusals, 1);
}

TEST_F(AdDriverTest, CancelRefusesWithoutTheFailedDialogAndAReadyVideoIsKept) {
    Seconds(4);
    AskReward();
    Seconds(1);
    ASSERT_TRUE(cancelAction);
    cancelAction();
    // Gives the driver time to notice the cancel at its next poll.
    Seconds(0.5);
    EXPECT_EQ(dialogs, (std::vector<std::string>{AdScript::kLoadingTitle, "closed"}));
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(driver->Busy());
    Video().Arrive();  // ready before the reset: kept
    // Runs past the five seconds after which an unready video would have been replaced.
    Seconds(6);
    EXPECT_EQ(videos.size(), 1u);
}

TEST_F(AdDriverTest, AnErrorDuringTheLoadStillAnswersEveryoneOnce) {
    Seconds(4);
    AdController::CallAdvert(AdController::AdvertPlace::Loading, {});
    AdController::CallAdvert(AdController::AdvertPlace::Loading, {});
    AskReward();
    int released = 0;
    AdController::CallAdvert(AdController::AdvertPlace::Loading, [&](bool) { ++released; });
    Seconds(1);
    // The error comes while the driver is still waiting for the load, so no video has played and
    // the sound has not been touched.
    Video().OnError.Raise(7);
    Seconds(1);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(Video().plays, 0);
    EXPECT_FALSE(driver->Busy());
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.8f);
    // Long enough for the five second limit to pass as well, which must not answer the same
    // requests again.
    Seconds(10);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(released, 1);
}

TEST_F(AdDriverTest, AnAdThatFailsOnScreenIsClosedByTheDriver) {
    Seconds(4);
    Video().Arrive();
    AskReward();
    ASSERT_EQ(Video().plays, 1);
    // No end follows an error on screen, so the driver has to refuse the reward and give the sound
    // back from the error alone.
    Video().OnError.Raise(3);
    EXPECT_EQ(refusals, 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.8f);
    Video().End(true);  // a late end changes nothing
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdDriverTest, ARewardedRequestDuringAnotherShowIsRefusedAndTheFirstKeepsItsActions) {
    Seconds(4);
    AskReward();  // waits for its load
    int lateRewards = 0, lateRefusals = 0;
    driver->ShowRewardVideo([&] { ++lateRewards; }, [&] { ++lateRefusals; });
    // Refused at once, without waiting for the first request, whose actions stay in place.
    EXPECT_EQ(lateRefusals, 1);
    Video().Arrive();
    Seconds(0.5);
    Video().End(true);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(lateRewards, 0);
    // The end of the first video must not reach the late request's actions again.
    EXPECT_EQ(lateRefusals, 1);

    // The same while an interstitial is on screen.
    Inter().Arrive();
    driver->ShowStatic();
    ASSERT_EQ(Inter().shows, 1);
    driver->ShowRewardVideo([&] { ++lateRewards; }, [&] { ++lateRefusals; });
    EXPECT_EQ(lateRefusals, 2);
    // Still the one play from above: the video did not start over the interstitial.
    EXPECT_EQ(Video().plays, 1);
    Inter().Dismiss();
    EXPECT_FALSE(driver->Busy());
}

TEST_F(AdDriverTest, OfflineRewardedIsRefusedAndNothingLoads) {
    // Goes offline before the first loads are due, so the four seconds that follow would otherwise
    // start them.
    GoOffline();
    Seconds(4);
    EXPECT_EQ(Video().loads, 0);
    EXPECT_EQ(Inter().loads, 0);
    AdController::CallAdvert(AdController::AdvertPlace::Gameplay, {});
    AskReward();
    EXPECT_EQ(dialogs, std::vector<std::string>{AdScript::kOfflineTitle});
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(AdController::Counters().creditUsed) << "the refusal for want of a connection moves nothing";
    // A rewarded close would have moved this from 1 back to 0.
    EXPECT_EQ(AdController::Counters().countGameplay, 1);
    // A refusal action may be absent.
    driver->ShowRewardVideo(AdScript::Action{}, AdScript::Action{});
    // A show that has nothing loaded closes at once.
    int released = 0;
    for (int i = 0; i < 3; ++i) AdController::CallAdvert(AdController::AdvertPlace::Loading, [&](bool) { ++released; });
    // The third request has an ad due, yet its callback has run before a single frame passes.
    EXPECT_EQ(released, 3);
    EXPECT_FALSE(driver->Busy());
    EXPECT_EQ(Video().loads, 0);
}

}  // namespace
