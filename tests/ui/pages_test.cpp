/*
 * Checks a window that shows one of several pages, using the prepared "pages" scene. The fixture
 * loads the scene, lets a frame pass and then records the window's page and show events. Tests
 * move the window by calls or button presses and compare the recorded events with the active
 * pages, the buttons and the bullets.
 */
#include "ui/multipage_window.h"
#include "ui_fixture.h"

namespace {

class PagesTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_NE(eng.world().LoadSceneNow("pages"), nullptr);
        Step();
        window = Find("Canvas/Window")->Get<MultipageWindow>();
        // Added after the first frame, so the lists start empty and hold only what the test itself
        // causes. The lambdas capture the fixture, which must outlive any event the window raises.
        window->OnChangePage.Add([this](int p) { changes.push_back(p); });
        window->OnShowPages.Add([this](bool s) { shows.push_back(s); });
    }
    engine::Object* Find(const char* path) { return eng.world().ActiveScene()->Find(path); }
    engine::widgets::Button& Btn(const char* name) {
        return *Find((std::string("Canvas/") + name).c_str())->Get<engine::widgets::Button>();
    }
    std::vector<bool> Visible() {
        std::vector<bool> v;
        // Reads each page's own flag, so hidden parents do not count.
        for (auto& p : window->Pages()) v.push_back(p->ActiveSelf());
        return v;
    }
    MultipageWindow* window = nullptr;
    std::vector<int> changes;
    std::vector<bool> shows;
};

TEST_F(PagesTest, JumpsWithinRangeAndButtonsFollow) {
    EXPECT_EQ(Visible(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(Btn("Prev").interactable);
    EXPECT_TRUE(Btn("Next").interactable);
    // With three pages the valid indices are 0 to 2: 3 is past the end, -1 before the start and 0
    // the current page. None of them may raise an event.
    for (int ignored : {3, -1, 0}) window->JumpToPage(ignored);
    EXPECT_TRUE(changes.empty());

    Btn("Next").Press();
    Btn("Next").Press();
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(Btn("Next").interactable);
    EXPECT_TRUE(Btn("Prev").interactable);
}

TEST_F(PagesTest, DisablingReturnsToTheStartUnlessTold) {
    window->JumpToPage(2);
    // Drops the jump to page 2, so the single 0 left in the list must come from disabling the
    // window.
    changes.clear();
    window->SetEnabled(false);
    EXPECT_EQ(changes, (std::vector<int>{0}));
    EXPECT_EQ(window->PageIndex(), 0);

    window->SetEnabled(true);
    window->JumpToPage(2);
    window->backToStartOnDisable = false;
    window->SetEnabled(false);
    EXPECT_EQ(window->PageIndex(), 2);
}

TEST_F(PagesTest, HidingTwiceAnnouncesOnceAndKeepsThePage) {
    window->JumpToPage(1);
    window->ShowPages(false);
    // Asking for the state it already has must not be announced again, hence the single false in
    // shows.
    window->ShowPages(false);
    EXPECT_EQ(shows, (std::vector<bool>{false}));
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Btn("Prev").interactable);
    EXPECT_FALSE(Btn("Next").interactable);
    EXPECT_FALSE(Find("Canvas/Bullets")->ActiveSelf());
    window->ShowPages(true);
    // Page 1 returns and not page 0: hiding leaves the page index alone.
    EXPECT_EQ(Visible(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(Find("Canvas/Bullets")->ActiveSelf());
}

TEST_F(PagesTest, BulletsFollowThePage) {
    window->JumpToPage(2);
    auto* bullets = Find("Canvas/Bullets")->Get<PageBullets>();
    // There are four bullets for three pages; the spare one at index 3 must look like any other
    // unselected bullet.
    for (int i = 0; i < 4; ++i) {
        auto& img = *bullets->bullets[i];
        EXPECT_EQ(img.sprite, i == 2 ? bullets->bulletOn : bullets->bulletOff) << i;
        EXPECT_FLOAT_EQ(img.transform().LocalScale().x, i == 2 ? 1.0f : 0.75f) << i;
    }
}

TEST_F(PagesTest, AButtonWiredInTheSceneGetsNoSecondListener) {
    auto* wired = Find("Canvas/Wired")->Get<MultipageWindow>();
    // Starting on page 1 matters: from page 0 a step back would be ignored, and an extra listener
    // would go unnoticed.
    EXPECT_EQ(wired->PageIndex(), 1);
    // The scene's own call stays on page 1; a listener of the window's would go back to 0.
    Btn("Prev2").Press();
    EXPECT_EQ(wired->PageIndex(), 1);
}

}  // namespace
