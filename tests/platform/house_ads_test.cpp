// The house ads on the game's own templates: what each kind reports, and the clock given back.
#include "platform/house_ads.h"

#include <gtest/gtest.h>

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

namespace {

class HouseAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        char dir[] = "/tmp/brackenholt-ads-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        data = dir;
        const fs::path game = fs::path(BRACKENHOLT_TEST_CONTENT) / ".." / ".." / "content";
        const std::string content = data + "/content";
        fs::create_directories(content + "/scenes");
        for (auto& e : fs::directory_iterator(game))
            if (e.path().filename() != "scenes")
                fs::create_symlink(fs::absolute(e.path()), fs::path(content) / e.path().filename());
        fs::copy_file(fs::path(BRACKENHOLT_TEST_CONTENT) / "ui" / "first.yaml", content + "/scenes/first.yaml");
        engine::Folders::SetContent(content);
        engine::Assets::SetRoot(content);
        window = engine::render::Window::Open({160, 90, "test", false});
        ASSERT_NE(window, nullptr);
        engine::RegisterRenderTypes();
        engine::RegisterWidgetTypes();
        platform::RegisterHouseAdTypes();
        engine::InstallWidgets(eng);
        engine::SceneLoader::Install(eng.world());
        eng.world().SetBuild({"scenes/first.yaml"});
        engine::render::Screen::SetSize(1280, 720);
        engine::Time::SetTimeScale(1);
        ASSERT_NE(eng.world().LoadSceneNow("first"), nullptr);
        network->StartDispatcher(eng);
        Seconds(0.1);
    }
    void TearDown() override {
        eng.Shutdown();
        engine::Assets::ClearCache();
        window.reset();
        std::filesystem::remove_all(data);
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 30 + 0.5); ++i) {
            clock.Advance(1.0 / 30.0);
            eng.Frame(false);
        }
    }
    platform::HouseAdScreen* Screen() { return eng.world().FindOfType<platform::HouseAdScreen>(); }

    std::string data;
    std::unique_ptr<engine::render::Window> window;
    engine::ManualClock clock;
    engine::Engine eng{clock};
    std::unique_ptr<platform::AdNetwork> network = platform::MakeHouseAds();
};

TEST_F(HouseAdsTest, AVideoCountsAsWatchedOnlyWhenItRanToItsEnd) {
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
        Seconds(0.6);
        ASSERT_EQ(playable, 1);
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

TEST_F(HouseAdsTest, ACardWaitsForItsCloseAndAnUnloadedAdReportsAnError) {
    auto card = network->CreateInterstitial(2);
    int dismissed = 0, errors = 0;
    card->OnDismissed.Add([&] { ++dismissed; });
    card->OnError.Add([&](int32_t) { ++errors; });
    card->Show();
    Seconds(0.1);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(network->ScreenUp());
    card->Load();
    Seconds(0.6);
    card->Show();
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
    card->Dispose();
    Seconds(0.1);
    EXPECT_FALSE(network->ScreenUp());
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

}  // namespace
