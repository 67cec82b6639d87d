// The coin store: packs and upgrades charged from the one price list, confirmed in a dialog and
// refused when a coin short; the main window's pages and its visit report; the mini store's closing.
#include "menus/store/store.h"

#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/widgets/rect_transform.h"
#include "menus/store/loja_screen.h"
#include "menus/store/loja_upgrade_bar.h"
#include "menus/store/store_prices.h"
#include "store_bench.h"
#include "ui/menu_input.h"
#include "ui/multipage_window.h"

namespace {

// Each test here works in frames: a call on the window or a press asks for something, a Step lets
// it happen, and only then are the dialog, the coins and the stock read. The purchase event
// belongs to Store rather than to a window, so one subscription counts sales from both stores.
class StoreTest : public StoreBenchTest {
protected:
    void SetUp() override {
        StoreBenchTest::SetUp();
        purchases = Store::OnItemPurchese.Add([this] { ++raised; });
    }
    void TearDown() override {
        // The handler holds this fixture's pointer, so it has to leave the static event before the
        // fixture is gone; otherwise a purchase in a later test would call into a dead object.
        Store::OnItemPurchese.Remove(purchases);
        StoreBenchTest::TearDown();
    }
    // Goes through the opener instead of just showing the window, because the opener also stops
    // the map's input and notes the time that the visit report is measured from.
    void Open() {
        Get<OpenLojaScreen>("/Store").Interact();
        Step();
    }
    LojaScreen& Window() { return Get<LojaScreen>("/Store/Window"); }

    // Purchases announced since SetUp. Zero after a refusal or a declined dialog means that nobody
    // was told of a sale.
    int raised = 0;
    engine::Event<>::Id purchases = 0;
};

TEST_F(StoreTest, APackCostsItsListedPriceAndIsRefusedOneCoinShort) {
    Open();
    InventoryScript::SetCoin(299);
    // The argument is the pack's number from 1 to 6, not a quantity: pack 1 holds one Fast and
    // costs 300, so 299 is one coin short.
    Window().BuyFast(1);
    Step();
    EXPECT_EQ(DialogText("TitleBanner/Text"), "Coin Alert!");
    EXPECT_EQ(DialogText("Message"), "Not enough coins");
    // The alert's main button only dismisses it, so stock, coins and event count must all stand as
    // before.
    PressDialog("Buttons/Main");
    EXPECT_EQ(InventoryScript::fast, 0);
    EXPECT_EQ(InventoryScript::Coin(), 299);
    EXPECT_EQ(raised, 0);

    InventoryScript::SetCoin(300);
    Window().BuyFast(1);
    Step();
    EXPECT_EQ(DialogText("TitleBanner/Text"), "Buy 1 Fast?");
    EXPECT_EQ(DialogText("Message"), "Do you wish to buy 1 Fast Power up?");
    EXPECT_EQ(InventoryScript::Coin(), 300) << "nothing is spent before the confirmation";
    PressDialog("Buttons/Main");
    EXPECT_EQ(InventoryScript::fast, 1);
    EXPECT_EQ(InventoryScript::Coin(), 0);
    // The stock lives both in the static count and in the saved preferences; a purchase has to
    // update the two together.
    EXPECT_EQ(Ledgerwick::PlayerPrefs::GetInt(PrefKeys::POWER_FAST), 1);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(InventoryScript::purchaseMade);
}

TEST_F(StoreTest, DeclinedPurchasesChangeNothing) {
    // Enough coins for a real confirmation, so it is the cross that stops the sale and not a coin
    // alert.
    InventoryScript::SetCoin(100000);
    Window().BuyTeleport(6);
    Step();
    EXPECT_EQ(DialogText("TitleBanner/Text"), "Buy 200 Teleport?");
    PressDialog("CloseButton");
    Window().LevelUpShield();
    Step();
    PressDialog("CloseButton");
    EXPECT_EQ(InventoryScript::Coin(), 100000);
    EXPECT_EQ(InventoryScript::teleport, 0);
    EXPECT_EQ(InventoryScript::shieldLevel, 0);
    EXPECT_EQ(raised, 0);
}

// Every pack on the pages shows the price that buying it charges.
TEST_F(StoreTest, EveryPackLabelShowsThePriceCharged) {
    // Pairs a page's object name with the method that sells its packs, so that one loop can walk
    // all four kinds.
    struct Page {
        const char* name;
        void (Store::*buy)(int32_t);
    };
    Open();
    int index = 0;
    for (const Page& page : {Page{"Fast", &Store::BuyFast}, Page{"Slow", &Store::BuySlow},
                             Page{"Shield", &Store::BuyShield}, Page{"Teleport", &Store::BuyTeleport}}) {
        // Page 0 is the power-up list, so the increment comes first and the packs take pages 1 to
        // 4. The order of the table above must follow the order of the pages.
        Window().UpdateSelectedScreen(++index);
        Step();
        for (int amount = 1; amount <= 6; ++amount) {
            const std::string pack =
                std::string("/Store/Window/Frame/Board/Pages/") + page.name + "/Pack" + std::to_string(amount);
            const std::string shown = Text(pack + "/Buy/Price");
            // Refilled before each purchase, so the charge is simply what is missing from a
            // million and earlier packs don't add up in it.
            InventoryScript::SetCoin(1'000'000);
            (Window().*page.buy)(amount);
            Step();
            PressDialog("Buttons/Main");
            const int64_t charged = 1'000'000 - InventoryScript::Coin();
            // The charge is put through the same formatter as the label: 2500 coins spent must
            // match a label of "2,500".
            EXPECT_EQ(shown, LojaUpgradeBar::AmoutConfig(static_cast<int32_t>(charged))) << pack;
            EXPECT_EQ(Text(pack + "/Quantity"), "x" + std::to_string(StorePrices::PackQuantity(amount))) << pack;
        }
    }
    // Four pages of six packs, each raising the event once. The Teleport sum below, 319, also
    // shows that each pack delivered its own quantity.
    EXPECT_EQ(raised, 24);
    EXPECT_EQ(InventoryScript::teleport, 1 + 3 + 10 + 25 + 80 + 200);
}

TEST_F(StoreTest, FastFromFourToFiveCostsTheTopPriceThenReadsMax) {
    const std::string row = "/Store/Window/Frame/Board/Pages/PowerUps/List/Fast/Upgrade";
    // Set before opening, so the row already offers the step from 4 to 5 when its price is first
    // read.
    InventoryScript::fastLevel = 4;
    InventoryScript::SetCoin(25000);
    Open();
    EXPECT_EQ(Text(row + "/Buy/Price"), "25,000");
    Window().LevelUpFast();
    Step();
    EXPECT_EQ(DialogText("TitleBanner/Text"), "Upgrade Fast?");
    PressDialog("Buttons/Main");
    EXPECT_EQ(InventoryScript::fastLevel, 5);
    EXPECT_EQ(InventoryScript::Coin(), 0);
    EXPECT_EQ(raised, 1);
    Step();
    EXPECT_EQ(Text(row + "/Buy/Price"), "Max");
    EXPECT_GT(Get<engine::widgets::Label>(row + "/Buy/Price").color.g, 0.7f);
    EXPECT_LT(Get<engine::widgets::Label>(row + "/Buy/Price").color.b, 0.3f) << "Max is yellow";
    EXPECT_FALSE(Get<engine::widgets::Button>(row + "/Buy").IsInteractable());
    // Reached anyway, the top level asks nothing and charges nothing.
    InventoryScript::SetCoin(99999);
    // With a second gone by, a dialog found open below would come from this call and not from the
    // purchase just confirmed.
    Seconds(1);
    Window().LevelUpFast();
    Step();
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(InventoryScript::Coin(), 99999);
}

TEST_F(StoreTest, AnUpgradeCostsByItsOwnLevelAndIsRefusedOneCoinShort) {
    // Different levels expose a mix-up: Fast at level 4 would ask 25,000, while Shield's own step
    // from 2 to 3 costs 8,000. Fast must also still be at 4 afterwards.
    InventoryScript::fastLevel = 4;
    InventoryScript::shieldLevel = 2;
    InventoryScript::SetCoin(7999);
    Window().LevelUpShield();
    Step();
    EXPECT_EQ(DialogText("TitleBanner/Text"), "Coin Alert!");
    PressDialog("Buttons/Main");
    InventoryScript::SetCoin(8000);
    Window().LevelUpShield();
    Step();
    PressDialog("Buttons/Main");
    EXPECT_EQ(InventoryScript::shieldLevel, 3);
    EXPECT_EQ(InventoryScript::fastLevel, 4);
    EXPECT_EQ(InventoryScript::Coin(), 0);
    EXPECT_EQ(raised, 1);
}

TEST_F(StoreTest, BarsShowTheirLevelAndTheListedPriceOfTheNext) {
    const std::string main = "/Store/Window/Frame/Board/Pages/PowerUps/List/";
    InventoryScript::slowLevel = 3;
    Open();
    auto& bar = Get<LojaUpgradeBar>(main + "Slow/Upgrade/Bar");
    EXPECT_EQ(Text(main + "Slow/Upgrade/Buy/Price"), "14,000");
    // The picture is numbered by the level reached, 3, while the price beside it is for reaching
    // level 4. Shield, left at level 0, shows the first price, 4,000.
    EXPECT_EQ(bar.progressBar->sprite, engine::Assets::Load<engine::render::Sprite>("sprites/bar_upgrade3.png"));
    EXPECT_EQ(Text(main + "Shield/Upgrade/Buy/Price"), "4,000");
    EXPECT_EQ(LojaUpgradeBar::AmoutConfig(999), "999");
    EXPECT_EQ(LojaUpgradeBar::AmoutConfig(2500), "2,500");
}

TEST_F(StoreTest, TheWindowOpensOnThePowerUpListAndATurnOfPageClosesAnInformationPage) {
    Open();
    // The reference stays usable through the closing and reopening below because the window is
    // hidden, not destroyed.
    LojaScreen& w = Window();
    EXPECT_TRUE(MenuInput::StopAllInteraction());
    EXPECT_TRUE(Find("/Store/Window/Frame/Coins").ActiveInHierarchy());
    EXPECT_EQ(w.window->PageIndex(), 0);
    w.UpdateSelectedScreen(2);
    EXPECT_EQ(w.window->PageIndex(), 2);
    EXPECT_EQ(w.tabButtons[2]->color, w.btSel);
    EXPECT_EQ(w.tabButtons[0]->color, w.btOff);
    w.UpdateSelectedScreen(0);
    // An information page takes the place of the list within page 0, so the page index alone
    // doesn't tell which of the two is showing.
    w.powerInfo(1);
    EXPECT_FALSE(w.powerMain->ActiveSelf());
    EXPECT_TRUE(w.powerPages[1]->ActiveSelf());
    EXPECT_FALSE(w.powerPages[0]->ActiveSelf());
    w.UpdateSelectedScreen(3);
    EXPECT_TRUE(w.powerMain->ActiveSelf());
    EXPECT_FALSE(w.powerPages[1]->ActiveSelf());
    // Only once: the next information page stays open over further turns.
    w.UpdateSelectedScreen(0);
    w.powerInfo(2);
    w.PowerClose();
    EXPECT_TRUE(w.powerMain->ActiveSelf());
    // Closed and opened again: back on the list.
    w.UpdateSelectedScreen(4);
    Get<OpenLojaScreen>("/Store").CloseLoja();
    Open();
    EXPECT_EQ(w.window->PageIndex(), 0);
}

TEST_F(StoreTest, LeavingReportsTheVisitLongerThanThreeSeconds) {
    auto& opener = Get<OpenLojaScreen>("/Store");
    opener.Interact();
    Step();
    // Moving the opening time back stands in for waiting. Two seconds is under the limit, so this
    // visit leaves no event.
    opener.openTime = core::DateTime::Now() + core::TimeSpan::FromSeconds(-2);
    opener.CloseLoja();
    EXPECT_FALSE(Find("/Store/Window").ActiveSelf());
    EXPECT_TRUE(Events("Store Behaviour").empty());
    // The map's input comes back a tenth of a second later.
    EXPECT_TRUE(MenuInput::StopAllInteraction());
    Seconds(0.2);
    EXPECT_FALSE(MenuInput::StopAllInteraction());

    opener.Interact();
    Step();
    InventoryScript::SetCoin(400);
    Window().BuySlow(1);
    Step();
    PressDialog("Buttons/Main");
    // Two minutes and five seconds ago, which the report writes as minutes and seconds: "02.05".
    opener.openTime = core::DateTime::Now() + core::TimeSpan::FromParts(0, 0, -2, -5);
    opener.CloseLoja();
    auto events = Events("Store Behaviour");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["params"]["Time browsing"], "02.05");
    EXPECT_EQ(events[0]["params"]["Bought something"], 1);

    opener.Interact();
    Step();
    opener.openTime = core::DateTime::Now() + core::TimeSpan::FromSeconds(-10);
    opener.CloseLoja();
    events = Events("Store Behaviour");
    // The events accumulate over the test, so this visit's report is the second; the assertion
    // guards the index used next.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["params"]["Bought something"], 0) << "each visit starts with nothing bought";
}

TEST_F(StoreTest, TheMiniStoreClosesAScreenToTheListThenItself) {
    auto& mini = Get<LojaSlim>("/MiniStore");
    EXPECT_FALSE(mini.object().ActiveSelf()) << "it starts closed";
    InventoryScript::fast = 7;  // a count that only the save store can correct
    // Opens the closed store straight on one power-up's screen, without passing through the list.
    mini.OpenScreen(static_cast<int32_t>(LojaSlim::Screen::Slow));
    Step();
    EXPECT_EQ(InventoryScript::fast, 0) << "opening re-reads the stock";
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(mini.slowScreen->ActiveInHierarchy());
    EXPECT_FALSE(mini.screenPowerUp->ActiveInHierarchy());
    EXPECT_TRUE(mini.lojaHud->ActiveInHierarchy());

    // From a power-up's screen this goes back only one step, to the list: the store stays open,
    // yet the clock already runs again.
    mini.CloseAll();
    Step();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(mini.object().ActiveSelf());
    EXPECT_FALSE(mini.slowScreen->ActiveSelf());
    EXPECT_TRUE(mini.screenPowerUp->ActiveInHierarchy());
    EXPECT_EQ(mini.activeScreen, LojaSlim::Screen::PowerUp);

    // From the list, a power-up's tile opens its screen; the list's cross closes the store.
    Press("/MiniStore/List/Tiles/Shield");
    EXPECT_TRUE(mini.shieldScreen->ActiveInHierarchy());
    EXPECT_FALSE(mini.screenPowerUp->ActiveInHierarchy());
    Press("/MiniStore/Shield/Close");
    Press("/MiniStore/List/Close");
    EXPECT_FALSE(mini.object().ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(StoreTest, TheMiniStoreSellsFromTheSameList) {
    auto& mini = Get<LojaSlim>("/MiniStore");
    mini.OpenScreen(static_cast<int32_t>(LojaSlim::Screen::Teleport));
    Step();
    EXPECT_EQ(Text("/MiniStore/Teleport/Packs/Pack2/Buy/Price"), "2,500");
    // Exactly the price of pack 2, which holds three Teleports, so the balance must end at zero.
    InventoryScript::SetCoin(2500);
    Press("/MiniStore/Teleport/Packs/Pack2/Buy");
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    PressDialog("Buttons/Main");
    EXPECT_EQ(InventoryScript::teleport, 3);
    EXPECT_EQ(InventoryScript::Coin(), 0);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "the dialog gives back the store's stopped clock";
}

TEST_F(StoreTest, TheHeaderGivesTheTabsThePillAndTheCrossRoomAtEveryWidth) {
    auto rect = [this](const std::string& path) {
        return Get<engine::widgets::RectTransform>("/Store/Window/Frame/" + path).CanvasRect();
    };
    Open();
    // The same height at three widths, from 4:3 to wider than 16:9, as the header's room changes
    // with the width.
    for (const auto& [width, height] : {std::pair{960, 720}, {1280, 720}, {1680, 720}}) {
        engine::render::Screen::SetSize(width, height);
        Step();
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        // The pill has to come before its icon: the loop below skips a pair only when the earlier
        // path is the parent of the later one.
        std::vector<std::string> parts = {"Coins", "Coins/Icon", "Close"};
        float captionSize = 0;
        for (int t = 0; t < 5; ++t) {
            const std::string tab = "Tab" + std::to_string(t);
            parts.push_back(tab);
            auto& caption = Get<engine::widgets::Label>("/Store/Window/Frame/" + tab + "/Text");
            EXPECT_TRUE(caption.Layout().fits) << caption.Text() << " at " << size;
            // The first tab's caption sets the size for the other four, so a caption that shrank
            // by itself to fit would fail here.
            if (t == 0) captionSize = caption.UsedSize();
            EXPECT_EQ(caption.UsedSize(), captionSize) << caption.Text() << " at " << size;
        }
        for (size_t a = 0; a < parts.size(); ++a)
            for (size_t b = a + 1; b < parts.size(); ++b) {
                if (parts[b].rfind(parts[a] + "/", 0) == 0) continue;  // the pill and its own coin
                EXPECT_TRUE(rect(parts[a]).Intersect(rect(parts[b])).Empty())
                    << parts[a] << " on " << parts[b] << " at " << size;
            }
        // Measured in canvas units like the other rectangles, since the width in pixels can differ
        // from them by the canvas scale.
        const float canvasWidth = Get<engine::widgets::RectTransform>("/Store/Window").CanvasRect().Size().x;
        EXPECT_LE(rect("Close").max.x, canvasWidth) << "the cross on the screen at " << size;
        EXPECT_GE(rect("Tab0").min.x, 0) << size;
    }
    // The screen size is global, so it is put back for the tests that follow. The checks above
    // don't end the test when they fail, so this line is still reached.
    engine::render::Screen::SetSize(1280, 720);
}

}  // namespace
