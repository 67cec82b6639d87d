/*
 * Tries out the dialogs, the banner and the stock from operations that Describe registers by name.
 * The dialog methods put fixed texts and buttons together and hand them to PopUp, while the banner
 * text goes to PopUpScript. The component holds no state of its own: the coin, checkpoint and
 * power-up methods act on InventoryScript directly, so what they add or spend changes the stock
 * itself.
 */
#include "ui/showcase.h"

#include "core/inventory_script.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "ui/pop_up.h"
#include "ui/pop_up_script.h"

// The strings are the registered names, separate from the method names, so changing one breaks
// whatever refers to the operation by it.
void UiShowcase::Describe(engine::Type<UiShowcase>& t) {
    t.Operation("Notice", &UiShowcase::Notice);
    t.Operation("Question", &UiShowcase::Question);
    t.Operation("ThreeWay", &UiShowcase::ThreeWay);
    t.Operation("WithIcon", &UiShowcase::WithIcon);
    t.Operation("SkipLevel", &UiShowcase::SkipLevel);
    t.Operation("Banner", &UiShowcase::Banner);
    t.Operation("AddCoins", &UiShowcase::AddCoins);
    t.Operation("SpendCoins", &UiShowcase::SpendCoins);
    t.Operation("AddCheckpoints", &UiShowcase::AddCheckpoints);
    t.Operation("AddEveryPowerUp", &UiShowcase::AddEveryPowerUp);
}

void UiShowcase::Notice() {
    PopUp::Display("Coin Alert!", "Not enough coins.\nWin levels or visit the store to get more.", {});
}

void UiShowcase::Question() {
    PopUp::Display("Leave the Level?", "Your progress since the last checkpoint will be lost.",
                   {PopUp::PurpleButton("Leave", {}), PopUp::NegativeBtn({})});
}

void UiShowcase::ThreeWay() {
    PopUp::Display("Out of Lives", "Continue where you fell, or start the level again?",
                   {PopUp::CyanButton("Continue", {}), PopUp::NegativeBtn({}), PopUp::BlueButton("Restart", {})});
}

void UiShowcase::WithIcon() {
    // Create comes first and Display last because the icon, its text and the knight are set on the
    // details in between.
    PopUp::Details d = PopUp::Create("Daily Gift", "The king sends you a bag of coins for coming back today!",
                                     {PopUp::PositiveBtn({})});
    d.iconImage = engine::Assets::Load<engine::render::Sprite>("sprites/icon_coin.png");
    d.iconText = "x 150";
    d.rightBotImg = PopUp::Instance().Models().knight;
    PopUp::Display(d);
}

// The option is handed on as given, and the last argument is a callback that does nothing.
void UiShowcase::SkipLevel(int option) {
    PopUp::Instance().SkipLevel(option, {}, [] {});
}

void UiShowcase::Banner(std::string text) { PopUpScript::ShowPopBanner(text); }

void UiShowcase::AddCoins(int amount) { InventoryScript::UpCoin(amount, true); }
void UiShowcase::SpendCoins(int amount) { InventoryScript::UseCoin(amount); }
void UiShowcase::AddCheckpoints(int amount) { InventoryScript::UpCheckpoint(amount, true); }

void UiShowcase::AddEveryPowerUp() {
    InventoryScript::UpFast(1, true);
    InventoryScript::UpTeleport(1, true);
    InventoryScript::UpSlow(1, true);
    InventoryScript::UpShield(1, true);
}
