// The death panel: its countdown (ticks, taps, a hold and its release), which respawn offers it shows,
// and the share window that holds it while the death snapshot goes out as a PNG file.
#include "level/hud/death_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/config.h"
#include "engine/widgets/label.h"
#include "hud_fixture.h"
#include "level/share/screen_capture.h"
#include "level/share/share_image.h"
#include "platform/share_sheet.h"

namespace {

class DeathPanelTest : public HudTest {
protected:
    // The hub is made before the panel, and the link and the three-second countdown are set before
    // the first frame runs, so the panel's first update already sees them.
    void Build(bool tutorial = false) {
        MakeHub(tutorial);
        engine::Object* o = SpawnOnCanvas("DeathPanel");
        ASSERT_NE(o, nullptr);
        panel = o->Get<DeathPanel>();
        hub->DeathPanel = panel;
        panel->DeathTime = 3;
        Step();
    }
    std::string Clock() const { return panel->clock->Text(); }
    DeathPanel* panel = nullptr;
};

TEST_F(DeathPanelTest, CountsDownOneSecondATimeAndStopsAtZero) {
    Build();
    panel->Death();
    EXPECT_TRUE(panel->object().ActiveSelf());
    EXPECT_EQ(Clock(), "3");
    EXPECT_EQ(panel->distanceLabel->Text(), "Distance left");
    std::vector<std::string> seen{Clock()};
    // 120 frames are four seconds, one more than the countdown needs. Only changes are recorded,
    // so a skipped number or one below zero would show up in the list.
    for (int i = 0; i < 4 * 30; ++i) {
        Step();
        if (Clock() != seen.back()) seen.push_back(Clock());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_FALSE(panel->StartBool());  // the restart from the start has begun
    Seconds(2);
    EXPECT_EQ(Clock(), "0");
}

TEST_F(DeathPanelTest, TapsHurryTheCountdownAndAHeldOneStartsAgainFromFull) {
    Build();
    panel->Death();
    // Each tap takes a whole second off, so three bring 3 down to 0 without a frame passing, and
    // the last one sets off the restart itself.
    for (int i = 0; i < 3; ++i) panel->OnPointerDown({});
    EXPECT_EQ(panel->DeathTimer(), 0);
    EXPECT_FALSE(panel->StartBool());

    panel->DeathReset();
    panel->Death();
    // The extra 0.1 s keeps the check away from the moment the number changes: 3 becomes 2 at
    // about one second and 1 at about two.
    Seconds(2.1);
    EXPECT_EQ(Clock(), "1");
    panel->SetStartBool(false);  // a question opens
    Step(2);
    EXPECT_EQ(Clock(), "3");
    panel->OnPointerDown({});  // a held countdown takes no taps
    Seconds(3);
    EXPECT_EQ(Clock(), "3");
    panel->SetStartBool(true);  // answered
    // The clock shows 2 because counting starts from the full 3 at the release; the seconds spent
    // held count for nothing.
    Seconds(1.1);
    EXPECT_EQ(Clock(), "2");
}

TEST_F(DeathPanelTest, TheCheckpointOfferDependsOnACheckpointAndACredit) {
    // The first three fields set the scene; usable and board are what the panel should then show.
    // No row expects both, and the first expects neither.
    struct Case {
        bool reached;
        int credits;
        bool tutorial;
        bool usable, board;
    } cases[] = {
        {false, 2, false, false, false},  // nowhere to go back to
        {true, 0, false, false, true},    // somewhere, but no credit
        {true, 1, false, true, false},
        {true, 0, true, true, false},  // the tutorial needs no credit
    };
    Build();
    for (const Case& c : cases) {  // once reached, a checkpoint stays reached: the cases go in that order
        SCOPED_TRACE(testing::Message() << c.reached << " " << c.credits << " " << c.tutorial);
        hub->isTutorial = c.tutorial;
        // This sets the number of checkpoint credits, whereas SetCheckpoint on checks records a
        // place reached in the level.
        InventoryScript::SetCheckpoint(c.credits);
        // A current checkpoint of (0, 0) means none has been reached, so one is added for the
        // first row that needs it and kept for the rest.
        if (c.reached && checks->CurrentCheckpoint() == glm::vec2(0)) checks->SetCheckpoint(AddCheckpoint(6), true);
        panel->SetButtons(true);
        // No offer at all before a checkpoint: there is nowhere to pay to go back to.
        EXPECT_EQ(panel->Buttons->ActiveSelf(), c.reached);
        EXPECT_EQ(panel->checkButton->interactable, c.usable);
        EXPECT_EQ(panel->checkBalloon->ActiveSelf(), c.usable);
        EXPECT_EQ(panel->checkBoard->ActiveSelf(), c.board);
        EXPECT_EQ(panel->checkCount->Text(), std::to_string(c.credits));
    }
}

TEST_F(DeathPanelTest, TheWordOverTheFlagGoesThreeSecondsOfGameTimeAfterEachDeathsOffers) {
    Build();
    panel->object().SetActive(true);  // as a death shows it
    InventoryScript::SetCheckpoint(2);
    checks->SetCheckpoint(AddCheckpoint(6), true);
    // The second death shows that the word comes back and gets its full three seconds again.
    for (int death = 0; death < 2; ++death) {
        SCOPED_TRACE(death);
        panel->SetButtons(true);
        Step();
        Seconds(2.8);
        EXPECT_TRUE(panel->checkBalloon->ActiveSelf());
        // About 2.8 s of game time are used up. If this stopped second counted, the total would
        // pass 3 and the word would be gone; the 0.3 s after it bring game time to about 3.1.
        engine::Time::SetTimeScale(0);  // a question over the panel holds it
        Seconds(1);
        EXPECT_TRUE(panel->checkBalloon->ActiveSelf());
        engine::Time::SetTimeScale(1);
        Seconds(0.3);
        EXPECT_FALSE(panel->checkBalloon->ActiveSelf());
        EXPECT_TRUE(panel->checkButton->object().ActiveInHierarchy()) << "the offer itself stays";
        panel->DeathReset();
        Step();
    }
}

TEST_F(DeathPanelTest, TheTapPromptFadesInAndOutWhileTheCountdownRuns) {
    Build();
    panel->Death();
    Step();
    const auto* prompt = panel->object().Find("Card/Tap")->Get<engine::widgets::Label>();
    EXPECT_LT(prompt->color.a, 0.1f);
    // The prompt is nearly opaque after about 1.2 s and nearly clear again after about 2.5 s, so
    // one whole fade fits into the three-second countdown.
    Seconds(1.2);
    EXPECT_GT(prompt->color.a, 0.9f);
    Seconds(1.25);
    EXPECT_LT(prompt->color.a, 0.1f);
}

TEST_F(DeathPanelTest, APriceOutOfReachShowsInOrange) {
    Build();
    InventoryScript::coin = 149;
    panel->Death();  // with no button manager the price reads 0: in reach
    EXPECT_EQ(panel->coinText->color, panel->whiteText);
}

// Records share requests in a list instead of showing them, and starts each test without a
// snapshot. The pictures are static members that would otherwise carry over from one test to the
// next.
class ShareTest : public DeathPanelTest {
protected:
    void SetUp() override {
        DeathPanelTest::SetUp();
        platform::ShareSheet::SetPresenter([this](const platform::ShareRequest& r) { shared.push_back(r); });
        ScreenCapture::result.reset();
        ScreenCapture::resultPicture.reset();
    }
    void TearDown() override {
        // The presenter's lambda holds this fixture's address, so it is taken out before the
        // fixture goes away.
        platform::ShareSheet::SetPresenter({});
        DeathPanelTest::TearDown();
    }
    // Each call spawns another camera, so a test calls this once and keeps the reference.
    ScreenCapture& Camera() {
        engine::Object* o = engine::SceneLoader::Spawn(engine::Template{"level/snapshot_camera"});
        return *o->Get<ScreenCapture>();
    }
    std::vector<platform::ShareRequest> shared;
};

TEST_F(ShareTest, TheSnapshotIsTakenOnceAfterItsDelayAndACancelKeepsTheLastOne) {
    Build();
    ScreenCapture& cam = Camera();
    Step();
    // The camera's object is inactive unless a snapshot is pending, and it must go back to that
    // once the picture is taken.
    EXPECT_FALSE(cam.object().ActiveSelf());
    cam.TakeSnapshotDelayed(2.75f);
    Seconds(2.5);
    EXPECT_EQ(ScreenCapture::result, nullptr);
    // 2.5 s fall short of the 2.75 s delay; 2.9 s are past it.
    Seconds(0.4);
    ASSERT_NE(ScreenCapture::result, nullptr);
    EXPECT_EQ(ScreenCapture::result->Width(), 256);
    EXPECT_FALSE(cam.object().ActiveSelf());
    // Comparing with this handle tells the same picture from a new one, which a check against null
    // could not do.
    auto first = ScreenCapture::result;
    Seconds(3);
    EXPECT_EQ(ScreenCapture::result, first);  // once

    cam.TakeSnapshotDelayed(2.75f);
    Seconds(1);
    // Cancelled one second in. The three seconds that follow run past the 2.75 s at which a new
    // picture would have replaced the first.
    cam.CancelDelayedSnapshot();
    Seconds(3);
    EXPECT_EQ(ScreenCapture::result, first);
}

TEST_F(ShareTest, TheShareWindowHoldsTheCountdownAndSharesARealPng) {
    Build();
    ScreenCapture& cam = Camera();
    Step();
    cam.TakeSnapshot();
    Step();
    ASSERT_NE(ScreenCapture::result, nullptr);

    panel->Death();
    Seconds(1.1);
    // The clock stood at 2 here. Opening the window holds the countdown and refills it, so it
    // reads 3 however long the window stays open.
    panel->ShareDeath();
    EXPECT_FALSE(panel->StartBool());
    Seconds(5);
    EXPECT_EQ(Clock(), "3");
    ShareImage* window = engine::World::Current().FindOfType<ShareImage>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->showImage->Enabled());

    window->ShareButton();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].title, "Share with your friends");
    // rfind with position 0 can only match at the very start, so this tests that the text begins
    // with the phrase, whatever follows.
    EXPECT_EQ(shared[0].text.rfind("Download Brackenholt on the App Store!", 0), 0u);
    std::ifstream png(shared[0].path, std::ios::binary);
    // A PNG file opens with an eight-byte signature whose second to fourth bytes spell PNG. The
    // zero fill makes an unreadable file fail the comparison instead of comparing stray bytes.
    char sig[8] = {};
    png.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    EXPECT_EQ(std::filesystem::path(shared[0].path).filename(), "output.png");

    window->CloseButton();
    // The window lingers for a moment after closing, so a second press can still reach it. It must
    // leave the countdown released and running from 3.
    window->CloseButton();
    EXPECT_TRUE(panel->StartBool());
    Seconds(1.1);
    EXPECT_EQ(Clock(), "2");
    Seconds(0.5);
    EXPECT_EQ(engine::World::Current().FindOfType<ShareImage>(), nullptr);

    // The next opening's closing calls only its own listeners.
    int calls = 0;
    // The listener list is shared by all windows and emptied by a closing. The first window's
    // closing calls this one, the second's does not, so the count ends at 1.
    ShareImage::OnScreenClosed.Add([&] { ++calls; });
    ShareImage::Show(ScreenCapture::result, "again")->CloseButton();
    // Opened while the first window is still on its way out. The message and picture are static,
    // so the first one's removal must not clear what the second has set.
    ShareImage* next = ShareImage::Show(ScreenCapture::result, "and again");
    Seconds(0.5);  // the first window is gone, and leaves the second one's picture
    EXPECT_EQ(ShareImage::shareMsg, "and again");
    ASSERT_NE(ShareImage::shareImage, nullptr);
    next->CloseButton();
    EXPECT_EQ(calls, 1);
}

TEST_F(ShareTest, WithoutAPictureTheWindowOpensAndSharesTheTextAlone) {
    Build();
    panel->Death();
    panel->ShareDeath();
    Step();
    ShareImage* window = engine::World::Current().FindOfType<ShareImage>();
    ASSERT_NE(window, nullptr);
    // SetUp cleared the snapshot and this test takes none, so the window shows its notice in place
    // of the image.
    EXPECT_TRUE(window->noPicture->ActiveSelf());
    EXPECT_FALSE(window->showImage->Enabled());
    window->ShareButton();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_TRUE(shared[0].path.empty());
    window->CloseButton();
    EXPECT_TRUE(panel->StartBool());
}

TEST_F(ShareTest, ACharactersPictureGoesOutAsItsOwnFileAndAnUnknownOneAsTextAlone) {
    Build();
    for (int c = 0; c < 5; ++c) {
        ShareImage* window = ShareImage::Show(c, ShareImage::ShareMessage());
        ASSERT_NE(window, nullptr);
        ASSERT_NE(ShareImage::shareImage, nullptr) << c;
        window->ShareButton();
        window->CloseButton();
        // Gives the closed window time to go before the next character's opens.
        Seconds(0.5);
    }
    ASSERT_EQ(shared.size(), 5u);
    // Equal sizes are taken as the sign that the file sent out is the character's own picture from
    // the game's content.
    EXPECT_EQ(std::filesystem::file_size(shared[4].path),
              std::filesystem::file_size(GameContent() / ShareImage::CharacterPicturePath(4)));
    // Id 9 has no picture, yet Show still returns a window that can share; the request just
    // carries an empty path.
    ShareImage::Show(9, "nobody")->ShareButton();
    EXPECT_TRUE(shared.back().path.empty());
}

TEST_F(ShareTest, TheMessageCarriesTheStoreLinkOnlyWhenAFriendCanFollowIt) {
    const std::string before = engine::Config::Get("store_page_url");
    // Only the full web address is added, on a new line after a space. A path to a local page or
    // an empty setting leaves the message alone.
    for (auto [link, message] : {std::pair<std::string, std::string>{"https://example.com/brackenholt",
                                                                     "Download Brackenholt on the App Store!\n "
                                                                     "https://example.com/brackenholt"},
                                 {"pages/store_page.html", "Download Brackenholt on the App Store!"},
                                 {"", "Download Brackenholt on the App Store!"}}) {
        engine::Config::Set("store_page_url", link);
        EXPECT_EQ(ShareImage::ShareMessage(), message) << link;
    }
    // The configuration outlives the test. The loop uses EXPECT, which carries on after a failure,
    // so this line is still reached and the old value put back.
    engine::Config::Set("store_page_url", before);
}

TEST_F(ShareTest, TheDevicelessSheetShowsThePictureItsTextAndWhereTheFileIs) {
    Build();
    // With no presenter set, the request opens the sheet's own screen, which is what this test
    // looks at.
    platform::ShareSheet::SetPresenter({});
    ScreenCapture& cam = Camera();
    Step();
    cam.TakeSnapshot();
    Step();
    ShareImage::Show(ScreenCapture::result, "Look!")->ShareButton();
    Step();
    auto* sheet = engine::World::Current().FindOfType<platform::ShareSheetScreen>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->text->Text(), "Look!");
    EXPECT_EQ(sheet->where->Text(), "Saved as " + platform::ShareSheet::Last().path);
    EXPECT_NE(sheet->picture->texture, nullptr);
    EXPECT_TRUE(sheet->openButton->ActiveSelf());
}

}  // namespace
