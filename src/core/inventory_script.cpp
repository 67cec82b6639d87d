#include "core/inventory_script.h"

#include <limits>

#include "core/analytics.h"
#include "core/player_prefs.h"
#include "engine/core/log.h"

using Ledgerwick::PlayerPrefs;

namespace {

constexpr const char* kNegative = "Incorrect Usage, negative value";
constexpr const char* kStorePurchase = "Store purchase";

// Totals stop at their type's limit rather than wrap.
template <class T>
T Saturated(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        r = b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    if (r > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    if (r < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    return static_cast<T>(r);
}

const char* KeyOf(PowerUp p) {
    switch (p) {
        case PowerUp::Fast:
            return "fast";
        case PowerUp::Teleport:
            return "teleport";
        case PowerUp::Slow:
            return "slow";
        case PowerUp::Shield:
            return "shield";
        default:
            return nullptr;
    }
}

void Purchase(const char* what, int64_t amount) { Analytics::CustomEvent(kStorePurchase, {{what, amount}}); }

}  // namespace

int64_t InventoryScript::Coin() {
    coin = PlayerPrefs::GetLong("coin");
    return coin;
}

void InventoryScript::SetCoin(int64_t value) {
    if (value < coin) {
        PlayerPrefs::SetLong("totalCoinsSpent",
                             Saturated<int64_t>(PlayerPrefs::GetLong("totalCoinsSpent"), coin - value));
        core::StockHooks::Get().CoinsSpent();
    }
    coin = value;
    PlayerPrefs::SetLong("coin", value);
    PlayerPrefs::Save();
}

int InventoryScript::Checkpoint() {
    checkpoint = PlayerPrefs::GetInt("checkpoint");
    return checkpoint;
}

void InventoryScript::SetCheckpoint(int value) {
    if (value < checkpoint) OnCheckpointUsed.Raise();
    checkpoint = value;
    PlayerPrefs::SetInt("checkpoint", value);
    PlayerPrefs::Save();
}

int InventoryScript::SkipStage() {
    skipStage = PlayerPrefs::GetInt("skipStage");
    return skipStage;
}

void InventoryScript::SetSkipStage(int value) {
    skipStage = value;
    PlayerPrefs::SetInt("skipStage", value);
    PlayerPrefs::Save();
}

void InventoryScript::UseCoin(int amount) {
    if (Coin() < amount) {
        core::StockHooks::Get().ShowDialog("Coin Alert!", "Not enough coins");
    } else {
        SetCoin(Coin() - amount);
        if (coin < 0) engine::Info("{}", kNegative);
        core::StockHooks::Get().ShowAmount(ConsumableType::Coin, -static_cast<int64_t>(amount));
    }
    core::StockHooks::Get().CoinsSpent();
    Purchase("Spent coins", amount);
}

void InventoryScript::UpCoin(int amount, bool showIncrement) {
    SetCoin(Saturated<int64_t>(Coin(), amount));
    if (showIncrement) core::StockHooks::Get().ShowAmount(ConsumableType::Coin, amount);
}

void InventoryScript::UpCheckpoint(int amount, bool showIncrement) {
    checkpoint = Saturated<int>(checkpoint, amount);
    if (checkpoint < 0) engine::Info("{}", kNegative);
    PlayerPrefs::SetInt("checkpoint", checkpoint);
    PlayerPrefs::Save();
    if (showIncrement) core::StockHooks::Get().ShowAmount(ConsumableType::Checkpoint, amount);
}

void InventoryScript::UpAdCheckpoint(int amount, bool showIncrement) { UpCheckpoint(amount, showIncrement); }

void InventoryScript::UseCheckpoint() {
    checkpoint = Saturated<int>(checkpoint, -1);
    if (checkpoint < 0) engine::Info("{}", kNegative);
    PlayerPrefs::SetInt("checkpoint", checkpoint);
    PlayerPrefs::Save();
    OnCheckpointUsed.Raise();
}

void InventoryScript::UpSkipStage(int amount, bool showIncrement) {
    skipStage = Saturated<int>(skipStage, amount);
    if (amount < 0) engine::Info("{}", kNegative);
    // A negative result stays in memory only.
    if (skipStage >= 0) {
        PlayerPrefs::SetInt("skipStage", skipStage);
        PlayerPrefs::Save();
    }
    if (showIncrement) core::StockHooks::Get().ShowAmount(ConsumableType::SkipStage, amount);
}

int InventoryScript::DecreasceSkipStage(int amount) {
    SetSkipStage(Saturated<int>(SkipStage(), -static_cast<int64_t>(amount)));
    return skipStage;
}

void InventoryScript::UpPowerUp(PowerUp p, int& count, const char* key, ConsumableType banner, const char* event,
                                int amount, bool showIncrement) {
    count = Saturated<int>(count, amount);
    PlayerPrefs::SetInt(key, count);
    PlayerPrefs::Save();
    if (showIncrement) core::StockHooks::Get().ShowAmount(banner, amount);
    Purchase(event, amount);
    PowerUpsStock[p] = Saturated<int>(PowerUpsStock[p], amount);
    OnPowerUpBuy.Raise(p);
}

void InventoryScript::UpSlow(int amount, bool show) {
    UpPowerUp(PowerUp::Slow, slow, "slow", ConsumableType::Slow, "Purchased Slow", amount, show);
}
void InventoryScript::UpFast(int amount, bool show) {
    UpPowerUp(PowerUp::Fast, fast, "fast", ConsumableType::Fast, "Purchased Fast", amount, show);
}
void InventoryScript::UpShield(int amount, bool show) {
    UpPowerUp(PowerUp::Shield, shield, "shield", ConsumableType::Shield, "Purchased Shield", amount, show);
}
void InventoryScript::UpTeleport(int amount, bool show) {
    UpPowerUp(PowerUp::Teleport, teleport, "teleport", ConsumableType::Teleport, "Purchased Skip checkpoint", amount,
              show);
}

void InventoryScript::UsePowerUp(PowerUp p) {
    const char* key = KeyOf(p);
    if (!key) return;
    PowerUpsStock[p] = Saturated<int>(PowerUpsStock[p], -1);
    // The tutorial's board plays with a stock of its own: its uses write no stock.
    if (!core::StockHooks::Get().InTutorial()) PlayerPrefs::SetInt(key, PowerUpsStock[p]);
    PlayerPrefs::SetInt("totalPowerUpUsed", Saturated<int>(PlayerPrefs::GetInt("totalPowerUpUsed"), 1));
    OnPowerUpUsed.Raise(p);
    if (PowerUpsStock[p] < 0) engine::Info("{}", kNegative);
    PlayerPrefs::Save();
}

void InventoryScript::Upgrade(int& level, const char* key, const char* event) {
    level = Saturated<int>(level, 1);
    PlayerPrefs::SetInt(key, level);
    PlayerPrefs::Save();
    Purchase(event, level);
}

void InventoryScript::UpgradeSlow(int) { Upgrade(slowLevel, "slowLevel", "Upgraded Slow"); }
void InventoryScript::UpgradeFast(int) { Upgrade(fastLevel, "fastLevel", "Upgraded Fast"); }
void InventoryScript::UpgradeShield(int) { Upgrade(shieldLevel, "shieldLevel", "Upgraded Shield"); }

void InventoryScript::UnlockChubbyKnight() {
    chubbyKnight = true;
    PlayerPrefs::SetInt("charChubbyKnight", 1);
    PlayerPrefs::Save();
    OnCharacterBuy.Raise(Characters::ChubbyKnight);
}

bool InventoryScript::WasCharBought(Characters c) { return WasCharBought(static_cast<int>(c)); }

bool InventoryScript::WasCharBought(int c) {
    switch (c) {
        case Knight:
        case BlackKnight:
        case Jester:
        case IronJester:
            return true;
        case ChubbyKnight:
            return chubbyKnight;
        default:
            return false;
    }
}

void InventoryScript::RefreshProducts(bool) {
    slow = PlayerPrefs::GetInt("slow");
    teleport = PlayerPrefs::GetInt("teleport");
    checkpoint = PlayerPrefs::GetInt("checkpoint");
    skipStage = PlayerPrefs::GetInt("skipStage");
    coin = PlayerPrefs::GetLong("coin");
    shield = PlayerPrefs::GetInt("shield");
    fast = PlayerPrefs::GetInt("fast");
    slowLevel = PlayerPrefs::GetInt("slowLevel");
    shieldLevel = PlayerPrefs::GetInt("shieldLevel");
    fastLevel = PlayerPrefs::GetInt("fastLevel");
    chubbyKnight = PlayerPrefs::GetInt("charChubbyKnight") > 0;
}

void InventoryScript::OnCreate() {
    PowerUpsStock = {{PowerUp::Fast, PlayerPrefs::GetInt("fast")},
                     {PowerUp::Teleport, PlayerPrefs::GetInt("teleport")},
                     {PowerUp::Slow, PlayerPrefs::GetInt("slow")},
                     {PowerUp::Shield, PlayerPrefs::GetInt("shield")}};
    fast = PowerUpsStock[PowerUp::Fast];
    teleport = PowerUpsStock[PowerUp::Teleport];
    slow = PowerUpsStock[PowerUp::Slow];
    shield = PowerUpsStock[PowerUp::Shield];
    PowerUpsLevel = {{PowerUp::Fast, PlayerPrefs::GetInt("fastLevel")},
                     {PowerUp::Teleport, 0},
                     {PowerUp::Slow, PlayerPrefs::GetInt("slowLevel")},
                     {PowerUp::Shield, PlayerPrefs::GetInt("shieldLevel")}};
    fastLevel = PowerUpsLevel[PowerUp::Fast];
    slowLevel = PowerUpsLevel[PowerUp::Slow];
    shieldLevel = PowerUpsLevel[PowerUp::Shield];
    RefreshProducts();
}
