// The map's tab bar: its entrance, the chosen tab's looks, the slides in and out, and the input
// blocker that keeps it hidden while a window is open.
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "map_fixture.h"
#include "ui/paginator_control.h"
#include "ui/stop_interaction_update.h"

namespace {

struct TabLooks {
    float width, height;
    engine::Color tint;
    bool caption, shadow;
};

TabLooks Looks(const PaginatorPage& p) {
    auto* le = p.page->Get<engine::widgets::LayoutElement>();
    return {le->flexibleWidth, le->preferredHeight, p.page->Get<engine::widgets::Image>()->color, p.text->Enabled(),
            p.shadow->ActiveSelf()};
}

float BarHeight(PaginatorControl& bar) { return bar.bar->anchoredPosition.y; }

}  // namespace

class TabBarTest : public MapTest {
protected:
    PaginatorControl& Bar() { return *Find("HUD/TabBar")->Get<PaginatorControl>(); }
    void AfterEntrance() {
        for (int i = 0; i < 150 && !Bar().canStart; ++i) Step();
        ASSERT_TRUE(Bar().canStart);
        Seconds(1.5);  // the marker's slide
    }
};

TEST_F(TabBarTest, TheEntranceEndsShownWithTheMarkerUnderTheFirstCastle) {
    Load();
    PaginatorControl& bar = Bar();
    EXPECT_EQ(BarHeight(bar), PaginatorControl::GroupPosition::hide);
    AfterEntrance();
    EXPECT_EQ(BarHeight(bar), PaginatorControl::GroupPosition::show);
    auto* tab = bar.paginators[3].page->Get<engine::widgets::RectTransform>();
    EXPECT_NEAR(bar.selectIndicator->anchoredPosition.x, tab->anchoredPosition.x, 0.5f);
    for (auto& p : bar.paginators) EXPECT_TRUE(p.page->Get<engine::widgets::Image>()->Enabled());
}

TEST_F(TabBarTest, TheChosenTabGrowsTurnsGoldAndShowsItsCaption) {
    WorldMove& hub = Load();
    AfterEntrance();
    PaginatorControl& bar = Bar();
    hub.currentScreen = Telas::CameraSelection;
    Seconds(1.5);
    TabLooks camera = Looks(bar.paginators[0]), castle = Looks(bar.paginators[3]);
    EXPECT_FLOAT_EQ(camera.width, PaginatorControl::FlexWidth::expand);
    EXPECT_FLOAT_EQ(camera.height, PaginatorControl::PaginatorHeigth::expand);
    EXPECT_EQ(camera.tint, PaginatorControl::Colors::expand);
    EXPECT_TRUE(camera.caption);
    EXPECT_FALSE(camera.shadow);
    EXPECT_FLOAT_EQ(castle.width, PaginatorControl::FlexWidth::normal);
    EXPECT_FLOAT_EQ(castle.height, PaginatorControl::PaginatorHeigth::normal);
    EXPECT_EQ(castle.tint, PaginatorControl::Colors::normal);
    EXPECT_FALSE(castle.caption);
    EXPECT_TRUE(castle.shadow);

    // Chosen again while its resize runs: everything lands on its targets all the same.
    hub.currentScreen = Telas::World;
    hub.worldIndex = 1;
    Step(3);
    bar.SwitchPage(Telas::World);
    Seconds(1.5);
    TabLooks second = Looks(bar.paginators[4]);
    EXPECT_FLOAT_EQ(second.width, PaginatorControl::FlexWidth::expand);
    EXPECT_FLOAT_EQ(second.height, PaginatorControl::PaginatorHeigth::expand);
    EXPECT_EQ(second.tint, PaginatorControl::Colors::expand);
    EXPECT_FLOAT_EQ(Looks(bar.paginators[0]).width, PaginatorControl::FlexWidth::normal);
}

TEST_F(TabBarTest, TabsSetTheScreenAndTheWorldButNotFromInsideACastle) {
    WorldMove& hub = Load();
    AfterEntrance();
    PaginatorControl& bar = Bar();
    bar.ChangeTela(static_cast<int>(Telas::Loja));
    EXPECT_EQ(hub.currentScreen, Telas::Loja);
    bar.ChangeTela(0);
    bar.ChangeIndex(2);
    EXPECT_EQ(hub.currentScreen, Telas::World);
    EXPECT_EQ(hub.worldIndex, 2);
    hub.isLookingLevels = true;
    bar.ChangeTela(static_cast<int>(Telas::CharacterSelection));
    EXPECT_EQ(hub.currentScreen, Telas::World);

    // A small tab takes a press a little above its plank: a finger is wider than 40 units.
    auto* tab = bar.paginators[0].page->Get<engine::widgets::RectTransform>();
    engine::widgets::Rect r = tab->ScreenRect();
    const float unit = tab->CanvasScale();
    engine::Object* hit = engine::widgets::WidgetSystem::Current()->TopmostAt({r.Center().x, r.max.y + 6 * unit});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Parent(), bar.paginators[0].page.Get());
    EXPECT_GE((r.Size().y + 16 * unit) / unit, 48);
}

TEST_F(TabBarTest, SlidesOutOnceForTwoHidesAndFollowsTheLastRequest) {
    WorldMove& hub = Load();
    AfterEntrance();
    hub.currentScreen = Telas::Loja;  // the World screen asks for the bar every frame
    Step();
    PaginatorControl& bar = Bar();
    PaginatorControl::SetIsVisible(false);
    PaginatorControl::SetIsVisible(false);
    Step();
    EXPECT_TRUE(bar.showRoutine);
    EXPECT_FALSE(PaginatorControl::IsVisibleDirty()) << "one slide for the two";
    Seconds(1.5);
    EXPECT_EQ(BarHeight(bar), PaginatorControl::GroupPosition::hide);
    // Hidden then shown again before the bar acts: it slides toward shown.
    PaginatorControl::SetIsVisible(true);
    PaginatorControl::SetIsVisible(false);
    PaginatorControl::SetIsVisible(true);
    Seconds(1.5);
    EXPECT_EQ(BarHeight(bar), PaginatorControl::GroupPosition::show);
}

TEST_F(TabBarTest, AWindowsBlockerHidesTheBarWhileOpen) {
    WorldMove& hub = Load();
    AfterEntrance();
    Settle(hub);
    auto& window = engine::Object::Create("Window");
    auto& blocker = window.Add<StopInteractionUpdate>();
    Step();
    EXPECT_TRUE(MenuInput::StopAllInteraction());
    EXPECT_FALSE(PaginatorControl::IsVisible());
    Seconds(1.5);
    EXPECT_EQ(BarHeight(Bar()), PaginatorControl::GroupPosition::hide);
    blocker.SetEnabled(false);
    Seconds(1.5);
    EXPECT_FALSE(MenuInput::StopAllInteraction());
    EXPECT_EQ(BarHeight(Bar()), PaginatorControl::GroupPosition::show);

    // Without hidePaginator it hides the bar when opened and leaves it to others afterwards.
    blocker.hidePaginator = false;
    hub.currentScreen = Telas::Loja;  // the World screen would show it again by itself
    blocker.SetEnabled(true);
    Step();
    EXPECT_FALSE(PaginatorControl::IsVisible());
    blocker.SetEnabled(false);
    Step();
    EXPECT_FALSE(PaginatorControl::IsVisible());
}

TEST_F(TabBarTest, ASlideAskedForDuringTheEntranceWinsUntilTheNextEntrance) {
    Load();
    PaginatorControl& bar = Bar();
    Seconds(1.0);  // past the hidden pause, the bar on its way in
    ASSERT_FALSE(bar.canStart);
    bar.PaginatorShow(false);
    AfterEntrance();
    EXPECT_EQ(BarHeight(bar), PaginatorControl::GroupPosition::hide);
    for (auto& p : bar.paginators) EXPECT_TRUE(p.page->Get<engine::widgets::Image>()->Enabled());
    bar.PaginatorIntro();
    AfterEntrance();
    EXPECT_EQ(BarHeight(bar), PaginatorControl::GroupPosition::show);
}
