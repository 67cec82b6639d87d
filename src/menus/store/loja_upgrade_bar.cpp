/*
 * Shows one power-up's level as a bar with the price of the next level, and sends its buy button
 * to the surrounding Store. Prices are copied from the price list at creation, while the level is
 * read again each frame, so a purchase needs no message back to the bar.
 */
#include "menus/store/loja_upgrade_bar.h"

#include <fmt/format.h>

#include "core/inventory_script.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "menus/store/store.h"
#include "menus/store/store_prices.h"

void LojaUpgradeBar::Describe(engine::Type<LojaUpgradeBar>& t) {
    t.Field("counterType", &LojaUpgradeBar::counterType)
        .Field("priceText", &LojaUpgradeBar::priceText)
        .Field("progressBar", &LojaUpgradeBar::progressBar)
        .Field("buyButton", &LojaUpgradeBar::buyButton)
        .Field("coinIcon", &LojaUpgradeBar::coinIcon)
        .Field("maxColor", &LojaUpgradeBar::maxColor)
        .Operation("Buy", &LojaUpgradeBar::Buy);
}

std::string LojaUpgradeBar::BarSprite(int32_t level) {
    // The bars are baked beside the other sprites: "Bar/upgrade3" is sprites/bar_upgrade3.png.
    return fmt::format("sprites/bar_upgrade{}.png", level);
}

std::string LojaUpgradeBar::AmoutConfig(int32_t value) {
    std::string digits = fmt::format("{}", value);
    // The minus sign is not counted as a digit: -500 stays "-500", while -2500 becomes "-2,500".
    const size_t firstDigit = value < 0 ? 1 : 0;
    if (digits.size() - firstDigit >= 4) digits.insert(digits.size() - 3, ",");
    return digits;
}

int32_t LojaUpgradeBar::Level() const {
    switch (counterType) {
        case dataType::fast:
            return InventoryScript::fastLevel;
        case dataType::shield:
            return InventoryScript::shieldLevel;
        default:
            return InventoryScript::slowLevel;
    }
}

void LojaUpgradeBar::OnCreate() {
    const PowerUp p = counterType == dataType::fast     ? PowerUp::Fast
                      : counterType == dataType::shield ? PowerUp::Shield
                                                        : PowerUp::Slow;
    // The index is the level being left, so entry 0 holds the price of going from level 0 to level
    // 1.
    for (int32_t i = 0; i < static_cast<int32_t>(upgradeValues.size()); ++i)
        upgradeValues[static_cast<size_t>(i)] = StorePrices::UpgradePrice(p, i);
    oldUpgradeValue = Level();
    DrawBar(oldUpgradeValue);
}

void LojaUpgradeBar::OnFirstRun() {
    oldUpgradeValue = Level();
    // The fallback is taken only here; the drawing done in OnCreate skips the picture when no
    // image was set.
    if (!progressBar) progressBar = object().Get<engine::widgets::Image>();
    DrawBar(oldUpgradeValue);
}

void LojaUpgradeBar::OnFrame(float) {
    newUpgradeValue = Level();
    if (newUpgradeValue != oldUpgradeValue) oldUpgradeValue = newUpgradeValue;
    DrawBar(oldUpgradeValue);
}

// Called every frame, so it must give the same result when repeated. A level outside the range is
// clamped first, which keeps both the sprite name and the price index within bounds.
void LojaUpgradeBar::DrawBar(int32_t level) {
    if (level < 0) level = 0;
    if (level > StorePrices::kMaxLevel) level = StorePrices::kMaxLevel;
    if (auto* bar = progressBar.Get()) {
        auto sprite = engine::Assets::Load<engine::render::Sprite>(BarSprite(level));
        // Sets the sprite only when it differs, since the level rarely changes between frames.
        if (bar->sprite != sprite) bar->SetSprite(sprite);
    }
    const bool top = level >= StorePrices::kMaxLevel;
    if (auto* text = priceText.Get()) {
        // The top level is tested first because no next level exists to be priced; upgradeValues
        // is read only below it.
        text->SetText(top ? std::string("Max") : AmoutConfig(upgradeValues[static_cast<size_t>(level)]));
        if (top) text->color = maxColor;
    }
    if (auto* button = buyButton.Get()) button->SetInteractable(!top);
    // Acts only when the coin's state is wrong, that is, shown at the top level or hidden below
    // it.
    if (engine::Object* coin = coinIcon.Get(); coin && coin->ActiveSelf() == top) coin->SetActive(!top);
}

void LojaUpgradeBar::Buy() {
    Store* store = object().GetInParent<Store>();
    if (!store) {
        engine::Error("{}: no store window holds this bar", Path());
        return;
    }
    // Picks the power-up as Level does, with slow as the default, so the level bought is the one
    // the bar shows.
    switch (counterType) {
        case dataType::fast:
            store->LevelUpFast();
            break;
        case dataType::shield:
            store->LevelUpShield();
            break;
        default:
            store->LevelUpSlow();
    }
}
