/*
 * Fills the store's labels and passes its button presses on. Counters poll the inventory, while
 * pack labels are written once at creation. The buttons hold no link to their window: they search
 * their parents for it, so packs must stand under a Store and power-up rows under a LojaScreen.
 */
#include "menus/store/loja_counter_text_update.h"

#include <fmt/format.h>

#include "core/inventory_script.h"
#include "engine/core/log.h"
#include "menus/store/loja_screen.h"
#include "menus/store/loja_upgrade_bar.h"
#include "menus/store/store.h"
#include "menus/store/store_prices.h"

void LojaCounterTextUpdate::Describe(engine::Type<LojaCounterTextUpdate>& t) {
    t.Field("counterType", &LojaCounterTextUpdate::counterType);
}

int64_t LojaCounterTextUpdate::Count() const {
    switch (counterType) {
        case dataType::fast:
            return InventoryScript::fast;
        case dataType::shield:
            return InventoryScript::shield;
        case dataType::boost:
            return InventoryScript::teleport;
        case dataType::skipLevel:
            return InventoryScript::SkipStage();
        case dataType::coin:
            return InventoryScript::Coin();
        // Takes slow itself as well as any value outside the enum.
        default:
            return InventoryScript::slow;
    }
}

void LojaCounterTextUpdate::OnFirstRun() { counter = object().Get<engine::widgets::Label>(); }

void LojaCounterTextUpdate::OnFrame(float) {
    // Polled, not notified: a purchase shows at the next frame without the store knowing about
    // this label.
    if (auto* label = counter.Get()) label->SetText(fmt::format("{}", Count()));
}

void LojaPackPrice::Describe(engine::Type<LojaPackPrice>& t) {
    t.Field("powerUp", &LojaPackPrice::powerUp)
        .Field("amount", &LojaPackPrice::amount)
        .Field("quantityText", &LojaPackPrice::quantityText)
        .Field("priceText", &LojaPackPrice::priceText)
        .Operation("Buy", &LojaPackPrice::Buy);
}

void LojaPackPrice::OnCreate() {
    const int32_t price = StorePrices::PackPrice(static_cast<PowerUp>(powerUp), amount);
    // A price of 0 means that the list has no such pack; the labels then keep the text they were
    // given in the scene.
    if (price == 0) {
        engine::Error("{}: the store sells no pack {} of power-up {}", Path(), amount, powerUp);
        return;
    }
    if (auto* q = quantityText.Get()) q->SetText(fmt::format("x{}", StorePrices::PackQuantity(amount)));
    // Uses the same format as the upgrade bars, so a price of 12000 reads "12,000".
    if (auto* p = priceText.Get()) p->SetText(LojaUpgradeBar::AmoutConfig(price));
}

void LojaPackPrice::Buy() {
    Store* store = object().GetInParent<Store>();
    if (!store) {
        engine::Error("{}: no store window holds this pack", Path());
        return;
    }
    // powerUp is a plain number set in the scene, so it may match no case; that is logged and
    // nothing is bought.
    switch (static_cast<PowerUp>(powerUp)) {
        case PowerUp::Fast:
            store->BuyFast(amount);
            break;
        case PowerUp::Slow:
            store->BuySlow(amount);
            break;
        case PowerUp::Shield:
            store->BuyShield(amount);
            break;
        case PowerUp::Teleport:
            store->BuyTeleport(amount);
            break;
        default:
            engine::Error("{}: the store sells no power-up {}", Path(), powerUp);
    }
}

void LojaPowerRow::Describe(engine::Type<LojaPowerRow>& t) {
    t.Field("info", &LojaPowerRow::info)
        .Field("page", &LojaPowerRow::page)
        .Operation("ShowInfo", &LojaPowerRow::ShowInfo)
        .Operation("ShowPacks", &LojaPowerRow::ShowPacks);
}

void LojaPowerRow::ShowInfo() {
    // Without a LojaScreen above it the press does nothing and logs nothing.
    if (LojaScreen* store = object().GetInParent<LojaScreen>()) store->powerInfo(info);
}

void LojaPowerRow::ShowPacks() {
    // Goes through UpdateSelectedScreen rather than straight to the paged window, so the tab
    // highlight moves along with the page.
    if (LojaScreen* store = object().GetInParent<LojaScreen>()) store->UpdateSelectedScreen(page);
}
