// The house ads on the game's own templates: what each kind reports, and the clock given back.
#include "platform/house_ads.h"

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/core/folders.h"
#include "engine/engine.h"
#include "engine/render/register.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/loader.h"
#include "engine/time/time.h"
#include "engine/widgets/register.h"
#include "engine/widgets/widget_system.h"
#include "game_content_fixture.h"

namespace {

class HouseAdsTest : public GameContentTest {
protected:
    void SetUp() override {
        MakeContent("ads", {Fixture("ui/first.yaml")});
        platform::RegisterHouseAdTypes();
        engine::InstallWidgets(eng);
        eng.world().SetBuild({"scenes/first.yaml"});
        ASSERT_NE(eng.world().LoadSceneNow("first"), nullptr);
        network->StartDispatcher(eng);
        Seconds(0.1);
    }
    // Searched for afresh at each call, so a pointer from one show is not carried over to the
    // next.
    platform::HouseAdScreen* Screen() { return eng.world().FindOfType<platform::HouseAdScreen>(); }

    std::unique_ptr<platform::AdNetwork> network = platform::MakeHouseAds();
};

TEST_F(HouseAdsTest, AVideoCountsAsWatchedOnlyWhenItRanToItsEnd) {
    // The first round lets the video run out, the second closes it after about 2 seconds. Both
    // must end exactly once and give the clock back; only `viewed` differs.
    for (bool skip : {false, true}) {
        auto video = network->CreateVideo(1);
        int playable = 0, started = 0, ended = 0;
        bool viewed = false;
        video->OnPlayable.Add([&] { ++playable; });
        video->OnStarted.Add([&] { ++started; });
        video->OnEnded.Add([&](bool v, bool) {
            ++ended;
            viewed = v;
        });
        video->Load();
        EXPECT_FALSE(video->IsPlayable());
        // Loading takes some frames: the video is not playable right after Load(), but must be
        // within 0.6 seconds and report it once.
        Seconds(0.6);
        ASSERT_EQ(playable, 1);
        // Half speed instead of the usual 1, so the check after the ad can tell restoring the old
        // scale from merely setting it to 1.
        engine::Time::SetTimeScale(0.5f);
        video->Play();
        Seconds(0.1);
        EXPECT_EQ(started, 1);
        EXPECT_TRUE(network->ScreenUp());
        EXPECT_EQ(engine::Time::TimeScale(), 0) << "the game's clock stands still under the ad";
        // Every press lands on the ad, to the screen's corners.
        auto* widgets = engine::widgets::WidgetSystem::Current();
        widgets->Layout();
        for (glm::vec2 pixel : {glm::vec2{2, 2}, glm::vec2{1278, 718}, glm::vec2{640, 360}}) {
            engine::Object* hit = widgets->TopmostAt(pixel);
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->Root(), &Screen()->object());
        }
        if (skip) {
            Seconds(2);
            Screen()->Close();
        } else {
            // The time scale is 0 throughout, yet the video must reach its end, so its length
            // cannot be measured in scaled game time.
            Seconds(5);
        }
        Seconds(0.1);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(viewed, !skip);
        EXPECT_FALSE(network->ScreenUp());
        EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
        EXPECT_FALSE(video->IsPlayable()) << "a shown video loads again before its next show";
    }
}

// Follows one card through three shows: unloaded, closed by hand, and disposed while up.
TEST_F(HouseAdsTest, ACardWaitsForItsCloseAndAnUnloadedAdReportsAnError) {
    auto card = network->CreateInterstitial(2);
    int dismissed = 0, errors = 0;
    card->OnDismissed.Add([&] { ++dismissed; });
    card->OnError.Add([&](int32_t) { ++errors; });
    // Shown without a Load(): one error, and no screen that would stop the clock.
    card->Show();
    Seconds(0.1);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(network->ScreenUp());
    card->Load();
    Seconds(0.6);
    card->Show();
    // Longer than the video needed to end by itself, which shows that a card does not close on a
    // timer.
    Seconds(10);
    EXPECT_EQ(dismissed, 0);
    ASSERT_NE(Screen(), nullptr);
    Screen()->Close();
    Seconds(0.1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // Disposed while up: the screen goes and nothing more is reported.
    card->Load();
    Seconds(0.6);
    card->Show();
    // Disposed in the same frame as Show(). The count stays at the 1 from the earlier close, and
    // the time scale must be back at 1 although no dismissal was reported.
    card->Dispose();
    Seconds(0.1);
    EXPECT_FALSE(network->ScreenUp());
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

}  // namespace
