/*
 * Sells packs and level upgrades for coins, and opens and closes the windows that do so. A
 * purchase runs from a button through BuyPack or LevelUp, which check the coins and show a dialog,
 * to Charge, which checks again and hands over the goods. Store holds this shared path, LojaSlim
 * adds a window that stops the game clock, and OpenLojaScreen opens a window and reports how long
 * the visit lasted. The registered window and the last opener are shared by the whole file.
 */
#include "menus/store/store.h"

#include <fmt/format.h>

#include <cmath>

#include "core/analytics.h"
#include "core/sound_manager.h"
#include "core/stock_hooks.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/widgets/canvas.h"
#include "menus/map/world_move.h"
#include "menus/store/store_prices.h"
#include "ui/menu_input.h"
#include "ui/pop_up.h"

namespace {

// Set by each store window as it is created, so the last one created is the one Instance returns.
engine::Ref<Store> s_instance;
// The opener that opened the store last: the stall or the ring may open it, and its close button closes it.
engine::Ref<OpenLojaScreen> s_opened;

const char* PowerName(PowerUp p) {
    switch (p) {
        case PowerUp::Fast:
            return "Fast";
        case PowerUp::Slow:
            return "Slow";
        case PowerUp::Shield:
            return "Shield";
        case PowerUp::Teleport:
            return "Teleport";
        default:
            return "Power up";
    }
}

void NotEnoughCoins() { core::StockHooks::Get().ShowDialog("Coin Alert!", "Not enough coins"); }

void AddPack(PowerUp p, int32_t quantity) {
    switch (p) {
        case PowerUp::Fast:
            InventoryScript::UpFast(quantity, true);
            break;
        case PowerUp::Slow:
            InventoryScript::UpSlow(quantity, true);
            break;
        case PowerUp::Shield:
            InventoryScript::UpShield(quantity, true);
            break;
        case PowerUp::Teleport:
            InventoryScript::UpTeleport(quantity, true);
            break;
        default:
            break;
    }
}

int32_t LevelOf(PowerUp p) {
    switch (p) {
        case PowerUp::Fast:
            return InventoryScript::fastLevel;
        case PowerUp::Slow:
            return InventoryScript::slowLevel;
        case PowerUp::Shield:
            return InventoryScript::shieldLevel;
        // Teleport has no levels; counting it as already at the top makes LevelUp return before it
        // asks for a price.
        default:
            return StorePrices::kMaxLevel;
    }
}

void RaiseLevel(PowerUp p) {
    switch (p) {
        case PowerUp::Fast:
            InventoryScript::UpgradeFast();
            break;
        case PowerUp::Slow:
            InventoryScript::UpgradeSlow();
            break;
        case PowerUp::Shield:
            InventoryScript::UpgradeShield();
            break;
        default:
            break;
    }
}

/// The purchase itself, once confirmed; the coins are counted again, since a dialog can stand open for long.
void Charge(int32_t price, const std::function<void()>& give) {
    // Holding exactly the price is enough: 500 coins buy a pack of 500, 499 bring up the alert and
    // change nothing.
    if (InventoryScript::Coin() < price) {
        NotEnoughCoins();
        return;
    }
    // The goods, the coins and the flag are all settled before the event is raised, so its
    // listeners read the new stock and balance.
    give();
    InventoryScript::UseCoin(price);
    // Read by OpenLojaScreen::CloseLoja for the visit report and cleared by Interact at the next
    // opening.
    InventoryScript::purchaseMade = true;
    Store::OnItemPurchese.Raise();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Store

Store* Store::Instance() { return s_instance.Get(); }

void Store::SetInstance(Store* store) { s_instance = store; }

void Store::Describe(engine::Type<Store>& t) {
    t.Field("lojaHud", &Store::lojaHud)
        .Field("HUD9", &Store::HUD9)
        .Field("BuyButton2", &Store::BuyButton2)
        .Field("PositiveButton", &Store::PositiveButton)
        .Operation("BuySlow", &Store::BuySlow)
        .Operation("BuyFast", &Store::BuyFast)
        .Operation("BuyShield", &Store::BuyShield)
        .Operation("BuyTeleport", &Store::BuyTeleport)
        .Operation("LevelUpSlow", &Store::LevelUpSlow)
        .Operation("LevelUpFast", &Store::LevelUpFast)
        .Operation("LevelUpShield", &Store::LevelUpShield);
}

// Remembers whether a coin display was assigned at all; a derived OnCreate must call this one, or
// the display is never switched.
void Store::OnCreate() { hasHud = static_cast<bool>(lojaHud); }

void Store::OnEnable() {
    // started_ is still false while the scene starts, so a window enabled only to be hidden again
    // makes no sound.
    if (started_) Play(HUD9);
    if (hasHud && lojaHud) lojaHud->SetActive(true);
}

void Store::OnDisable() {
    if (hasHud && lojaHud) lojaHud->SetActive(false);
}

void Store::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    // With no sound manager or no clip the action goes on in silence.
    if (SoundManager* sound = SoundManager::instance.Get(); sound && clip) sound->PlaySingle(clip, true);
}

void Store::BuySlow(int32_t amount) { BuyPack(PowerUp::Slow, amount); }
void Store::BuyFast(int32_t amount) { BuyPack(PowerUp::Fast, amount); }
void Store::BuyShield(int32_t amount) { BuyPack(PowerUp::Shield, amount); }
void Store::BuyTeleport(int32_t amount) { BuyPack(PowerUp::Teleport, amount); }
void Store::LevelUpSlow() { LevelUp(PowerUp::Slow); }
void Store::LevelUpFast() { LevelUp(PowerUp::Fast); }
void Store::LevelUpShield() { LevelUp(PowerUp::Shield); }

// Only asks; nothing is paid or added until the dialog's button is pressed.
void Store::BuyPack(PowerUp p, int32_t amount) {
    Play(BuyButton2);
    // Tested before the price list is used, so an amount set wrongly on a button ends in a log
    // line and not in a purchase.
    if (!StorePrices::ValidAmount(amount)) {
        engine::Error("{}: no pack of amount {}", Path(), amount);
        return;
    }
    const int32_t quantity = StorePrices::PackQuantity(amount);
    const int32_t price = StorePrices::PackPrice(p, amount);
    // Saves the player a dialog that could not succeed; Charge repeats the test at confirmation,
    // when the balance may have changed.
    if (InventoryScript::Coin() < price) {
        NotEnoughCoins();
        return;
    }
    const char* name = PowerName(p);
    // The button's action runs after this method has returned, so it holds copies of the power-up,
    // quantity and price and no pointer to the window. The player pays the price that was current
    // when the dialog was made.
    PopUp::Display(PopUp::Create(
        fmt::format("Buy {0} {1}?", quantity, name),
        fmt::format("Do you wish to buy {0} {1} Power up?", quantity, name),
        {PopUp::PositiveBtn([p, quantity, price] { Charge(price, [p, quantity] { AddPack(p, quantity); }); })}));
}

void Store::LevelUp(PowerUp p) {
    Play(PositiveButton);
    const int32_t level = LevelOf(p);
    // At the top level the press gives only its sound: no dialog and no price lookup.
    if (level >= StorePrices::kMaxLevel) return;
    const int32_t price = StorePrices::UpgradePrice(p, level);
    if (InventoryScript::Coin() < price) {
        NotEnoughCoins();
        return;
    }
    const char* name = PowerName(p);
    PopUp::Display(PopUp::Create(fmt::format("Upgrade {0}?", name),
                                 fmt::format("Do you wish to upgrade the {0} Power up to the next level?", name),
                                 {PopUp::PositiveBtn([p, level] {
                                     // Pressed twice through two dialogs, the second finds the level raised.
                                     if (LevelOf(p) != level) return;
                                     // Reached only while the level is still the one asked about.
                                     // With two dialogs opened at level 2, the first raises it to
                                     // 3 and the second stops at the test above, charging nothing.
                                     Charge(StorePrices::UpgradePrice(p, level), [p] { RaiseLevel(p); });
                                 })}));
}

// ---------------------------------------------------------------------------------------------------
// LojaSlim

void LojaSlim::Describe(engine::Type<LojaSlim>& t) {
    t.Base<Store>()
        .Field("fastScreen", &LojaSlim::fastScreen)
        .Field("teleportScreen", &LojaSlim::teleportScreen)
        .Field("slowScreen", &LojaSlim::slowScreen)
        .Field("shieldScreen", &LojaSlim::shieldScreen)
        .Field("screenPowerUp", &LojaSlim::screenPowerUp)
        .Operation("OpenScreen", &LojaSlim::OpenScreen)
        .Operation("CloseAll", &LojaSlim::CloseAll);
}

void LojaSlim::OnCreate() {
    Store::OnCreate();
    // Replaces any window registered earlier as the one Store::Instance returns.
    SetInstance(this);
}

void LojaSlim::OnFirstRun() {
    started_ = true;
    // The window has to be active at scene start for its set-up to run, and is then hidden until
    // OpenScreen.
    object().SetActive(false);
}

// Returns the member itself, not a copy. Any value without a case of its own gives the list, so
// OpenScreen and CloseAll can loop over the whole enum.
engine::Ref<engine::Object>& LojaSlim::ScreenObject(Screen s) {
    switch (s) {
        case Screen::Fast:
            return fastScreen;
        case Screen::Teleport:
            return teleportScreen;
        case Screen::Slow:
            return slowScreen;
        case Screen::Shield:
            return shieldScreen;
        default:
            return screenPowerUp;
    }
}

void LojaSlim::OpenScreen(int32_t screen) {
    // A value that names no screen opens the list.
    if (screen < 0 || screen > static_cast<int32_t>(Screen::PowerUp)) screen = static_cast<int32_t>(Screen::PowerUp);
    activeScreen = static_cast<Screen>(screen);
    InventoryScript::RefreshProducts();
    // Visits all the screens, so exactly the requested one ends up active, whichever was showing
    // before; unset screens are skipped.
    for (int32_t s = 0; s <= static_cast<int32_t>(Screen::PowerUp); ++s)
        if (engine::Object* o = ScreenObject(static_cast<Screen>(s)).Get()) o->SetActive(s == screen);
    // Set before the window is activated, so that Store::OnEnable plays the opening sound.
    started_ = true;
    object().SetActive(true);
    // Stops the game clock; waits counted in game seconds make no progress until the scale is
    // raised again.
    engine::Time::SetTimeScale(0);
}

void LojaSlim::CloseAll() {
    engine::Time::SetTimeScale(1);
    // From a single power-up's screen the close button only steps back to the list; a second
    // press, with the list showing, hides the window.
    if (activeScreen != Screen::PowerUp) {
        if (engine::Object* o = ScreenObject(activeScreen).Get()) o->SetActive(false);
        if (engine::Object* list = screenPowerUp.Get()) list->SetActive(true);
        activeScreen = Screen::PowerUp;
        return;
    }
    for (int32_t s = 0; s <= static_cast<int32_t>(Screen::PowerUp); ++s)
        if (engine::Object* o = ScreenObject(static_cast<Screen>(s)).Get()) o->SetActive(false);
    object().SetActive(false);
}

// ---------------------------------------------------------------------------------------------------
// OpenLojaScreen

void OpenLojaScreen::Describe(engine::Type<OpenLojaScreen>& t) {
    t.Field("lojaScreen", &OpenLojaScreen::lojaScreen)
        .Operation("Interact", &OpenLojaScreen::Interact)
        .Operation("CloseLoja", &OpenLojaScreen::CloseLoja);
}

// The opener's own window comes first, so several openers can serve different windows in one
// scene.
engine::Object* OpenLojaScreen::Window() const {
    if (engine::Object* window = lojaScreen.Get()) return window;
    // An opener without a window of its own (the stall) opens the map's store window.
    Store* store = Store::Instance();
    // Null when no store is registered; Interact and CloseLoja then skip the window but still
    // carry out their other steps.
    return store ? &store->object() : nullptr;
}

void OpenLojaScreen::Interact() {
    if (engine::Object* store = Window()) store->SetActive(true);
    // The HUD buttons are disabled only where a world map exists; CloseLoja enables them again, so
    // the two calls must come in pairs.
    if (WorldMove* hub = WorldMove::Existing())
        if (auto* buttons = hub->hudButtons.Get()) buttons->SetEnabled(false);
    MenuInput::SetStopAllInteraction(true);
    // Cleared for each visit, so the report tells of this visit's purchases and not of earlier
    // ones.
    InventoryScript::purchaseMade = false;
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayClick();
    openTime = core::DateTime::Now();
    // Kept because the close button may belong to another opener than the one pressed, whose
    // openTime would be wrong.
    s_opened = this;
}

void OpenLojaScreen::CloseLoja() {
    if (engine::Object* store = Window()) store->SetActive(false);
    if (WorldMove* hub = WorldMove::Existing())
        if (auto* buttons = hub->hudButtons.Get()) buttons->SetEnabled(true);
    MenuInput::WaitToChangeInteraction(false);
    // Falls back to this opener when none is recorded.
    const OpenLojaScreen* opener = s_opened ? s_opened.Get() : this;
    // Measured with DateTime and not the game clock, so a stopped game does not shorten the visit.
    const double seconds = (core::DateTime::Now() - opener->openTime).TotalSeconds();
    // Visits no longer than kReportedVisit are not reported; the window and the controls have been
    // dealt with by then.
    if (seconds <= kReportedVisit) return;
    const auto whole = static_cast<int64_t>(seconds);
    // The time is written as minutes, a dot and seconds, not as a decimal: 125.7 seconds is cut to
    // 125 and gives "02.05".
    Analytics::CustomEvent("Store Behaviour", {{"Time browsing", fmt::format("{0:02}.{1:02}", whole / 60, whole % 60)},
                                               {"Bought something", int64_t{InventoryScript::purchaseMade ? 1 : 0}}});
}
