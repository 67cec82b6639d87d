/*
 * Applies gains, uses and upgrades to the player's stock in memory, writes them to the save store,
 * and tells the hooks, events and analytics. OnCreate fills the power-up maps and the plain fields
 * from the store. It has to run before a power-up is used, because UsePowerUp counts down from the
 * map and an absent entry starts at 0. Coin changes pass through SetCoin, which also keeps the
 * total spent.
 */
#include "core/inventory_script.h"

#include <limits>

#include "core/analytics.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/saturating.h"
#include "engine/core/log.h"

using Ledgerwick::PlayerPrefs;

namespace {

constexpr const char* kNegative = "Incorrect Usage, negative value";

// Maps a power-up to the store key of its stock. None and values outside the enum give null, which
// UsePowerUp takes as nothing to do.
const std::string* KeyOf(PowerUp p) {
    switch (p) {
        case PowerUp::Fast:
            return &PrefKeys::POWER_FAST;
        case PowerUp::Teleport:
            return &PrefKeys::POWER_TELEPORT;
        case PowerUp::Slow:
            return &PrefKeys::POWER_SLOW;
        case PowerUp::Shield:
            return &PrefKeys::POWER_SHIELD;
        default:
            return nullptr;
    }
}

// The number sent depends on the caller: coins for spending, units for a power-up, the new level
// for an upgrade.
void Purchase(const char* what, int64_t amount) {
    Analytics::CustomEvent(PrefKeys::ANLTICS_STOREPRCHSE, {{what, amount}});
}

}  // namespace

// Refreshes the field as well as returning it, so a SetCoin that follows compares against the
// stored balance.
int64_t InventoryScript::Coin() {
    coin = PlayerPrefs::GetLong(PrefKeys::PROD_COIN);
    return coin;
}

// A drop counts as spending, measured against the coin field and not the store. With coin at 50,
// setting 30 adds 20 to the total spent; with the field still at its initial 0, the same call adds
// nothing. Call Coin first when the field may be out of date.
void InventoryScript::SetCoin(int64_t value) {
    if (value < coin) {
        PlayerPrefs::SetLong(
            PrefKeys::STS_TOTALCOINSSPENT,
            core::SaturatingAdd<int64_t>(PlayerPrefs::GetLong(PrefKeys::STS_TOTALCOINSSPENT), coin - value));
        // The hook runs while the field and the store still hold the old balance.
        core::StockHooks::Get().CoinsSpent();
    }
    coin = value;
    PlayerPrefs::SetLong(PrefKeys::PROD_COIN, value);
    PlayerPrefs::Save();
}

int InventoryScript::Checkpoint() {
    checkpoint = PlayerPrefs::GetInt(PrefKeys::PROD_CHECKPOINT);
    return checkpoint;
}

// A lower value counts as one use however large the drop: going from 3 to 1 raises the event once.
// Listeners run before the new count is set or stored.
void InventoryScript::SetCheckpoint(int value) {
    if (value < checkpoint) OnCheckpointUsed.Raise();
    checkpoint = value;
    PlayerPrefs::SetInt(PrefKeys::PROD_CHECKPOINT, value);
    PlayerPrefs::Save();
}

int InventoryScript::SkipStage() {
    skipStage = PlayerPrefs::GetInt(PrefKeys::PROD_SKIPSTAGE);
    return skipStage;
}

void InventoryScript::SetSkipStage(int value) {
    skipStage = value;
    PlayerPrefs::SetInt(PrefKeys::PROD_SKIPSTAGE, value);
    PlayerPrefs::Save();
}

// The balance is reread before the test. With 50 coins, an amount of 80 shows the dialog and
// leaves the balance alone, while 20 stores 30 and shows -20.
void InventoryScript::UseCoin(int amount) {
    if (Coin() < amount) {
        core::StockHooks::Get().ShowDialog("Coin Alert!", "Not enough coins");
    } else {
        SetCoin(Coin() - amount);
        if (coin < 0) engine::Info("{}", kNegative);
        // Widened before the sign change, since negating the smallest int would overflow.
        core::StockHooks::Get().ShowAmount(ConsumableType::Coin, -static_cast<int64_t>(amount));
    }
    core::StockHooks::Get().CoinsSpent();
    Purchase("Spent coins", amount);
}

void InventoryScript::UpCoin(int amount, bool showIncrement) {
    SetCoin(core::SaturatingAdd<int64_t>(Coin(), amount));
    if (showIncrement) core::StockHooks::Get().ShowAmount(ConsumableType::Coin, amount);
}

// Adds to the field in memory without rereading the store, so the field must have been loaded by
// RefreshProducts or Checkpoint; otherwise the sum starts from 0 and replaces the saved count.
void InventoryScript::UpCheckpoint(int amount, bool showIncrement) {
    checkpoint = core::SaturatingAdd<int>(checkpoint, amount);
    if (checkpoint < 0) engine::Info("{}", kNegative);
    PlayerPrefs::SetInt(PrefKeys::PROD_CHECKPOINT, checkpoint);
    PlayerPrefs::Save();
    if (showIncrement) core::StockHooks::Get().ShowAmount(ConsumableType::Checkpoint, amount);
}

void InventoryScript::UpAdCheckpoint(int amount, bool showIncrement) { UpCheckpoint(amount, showIncrement); }

// Unlike SetCheckpoint, this raises the event after the new count is saved, so listeners can read
// it.
void InventoryScript::UseCheckpoint() {
    checkpoint = core::SaturatingAdd<int>(checkpoint, -1);
    if (checkpoint < 0) engine::Info("{}", kNegative);
    PlayerPrefs::SetInt(PrefKeys::PROD_CHECKPOINT, checkpoint);
    PlayerPrefs::Save();
    OnCheckpointUsed.Raise();
}

void InventoryScript::UpSkipStage(int amount, bool showIncrement) {
    skipStage = core::SaturatingAdd<int>(skipStage, amount);
    // The message depends on the amount, not on the resulting total.
    if (amount < 0) engine::Info("{}", kNegative);
    // A negative result stays in memory only.
    if (skipStage >= 0) {
        PlayerPrefs::SetInt(PrefKeys::PROD_SKIPSTAGE, skipStage);
        PlayerPrefs::Save();
    }
    if (showIncrement) core::StockHooks::Get().ShowAmount(ConsumableType::SkipStage, amount);
}

// Starts from the stored count, where UpSkipStage starts from the field, and returns what is left:
// 5 less 2 gives 3. The amount is widened so that its negation cannot overflow.
int InventoryScript::DecreasceSkipStage(int amount) {
    SetSkipStage(core::SaturatingAdd<int>(SkipStage(), -static_cast<int64_t>(amount)));
    return skipStage;
}

// Shared by the four power-ups. count is a reference to the matching static field, which is what
// gets stored; the map entry grows by the same amount. The event comes last, so its listeners find
// both already raised.
void InventoryScript::UpPowerUp(PowerUp p, int& count, const std::string& key, ConsumableType banner, const char* event,
                                int amount, bool showIncrement) {
    count = core::SaturatingAdd<int>(count, amount);
    PlayerPrefs::SetInt(key, count);
    PlayerPrefs::Save();
    if (showIncrement) core::StockHooks::Get().ShowAmount(banner, amount);
    Purchase(event, amount);
    PowerUpsStock[p] = core::SaturatingAdd<int>(PowerUpsStock[p], amount);
    OnPowerUpBuy.Raise(p);
}

void InventoryScript::UpSlow(int amount, bool show) {
    UpPowerUp(PowerUp::Slow, slow, PrefKeys::POWER_SLOW, ConsumableType::Slow, "Purchased Slow", amount, show);
}
void InventoryScript::UpFast(int amount, bool show) {
    UpPowerUp(PowerUp::Fast, fast, PrefKeys::POWER_FAST, ConsumableType::Fast, "Purchased Fast", amount, show);
}
void InventoryScript::UpShield(int amount, bool show) {
    UpPowerUp(PowerUp::Shield, shield, PrefKeys::POWER_SHIELD, ConsumableType::Shield, "Purchased Shield", amount,
              show);
}
void InventoryScript::UpTeleport(int amount, bool show) {
    UpPowerUp(PowerUp::Teleport, teleport, PrefKeys::POWER_TELEPORT, ConsumableType::Teleport,
              "Purchased Skip checkpoint", amount, show);
}

// Takes one unit from the map entry. In the tutorial the entry still drops, the use still counts
// in the statistics and the event is still raised.
void InventoryScript::UsePowerUp(PowerUp p) {
    const std::string* key = KeyOf(p);
    if (!key) return;
    PowerUpsStock[p] = core::SaturatingAdd<int>(PowerUpsStock[p], -1);
    // The tutorial's board plays with a stock of its own: its uses write no stock.
    if (!core::StockHooks::Get().InTutorial()) PlayerPrefs::SetInt(*key, PowerUpsStock[p]);
    PlayerPrefs::SetInt(PrefKeys::STS_TOTALPOWERUPUSED,
                        core::SaturatingAdd<int>(PlayerPrefs::GetInt(PrefKeys::STS_TOTALPOWERUPUSED), 1));
    OnPowerUpUsed.Raise(p);
    if (PowerUpsStock[p] < 0) engine::Info("{}", kNegative);
    PlayerPrefs::Save();
}

// Raises the level by one through the reference and sends the new level to analytics, so going
// from 2 to 3 reports 3.
void InventoryScript::Upgrade(int& level, const std::string& key, const char* event) {
    level = core::SaturatingAdd<int>(level, 1);
    PlayerPrefs::SetInt(key, level);
    PlayerPrefs::Save();
    Purchase(event, level);
}

void InventoryScript::UpgradeSlow(int) { Upgrade(slowLevel, PrefKeys::PROD_SLOWLEVEL, "Upgraded Slow"); }
void InventoryScript::UpgradeFast(int) { Upgrade(fastLevel, PrefKeys::PROD_FASTLEVEL, "Upgraded Fast"); }
void InventoryScript::UpgradeShield(int) { Upgrade(shieldLevel, PrefKeys::PROD_SHIELDLEVEL, "Upgraded Shield"); }

void InventoryScript::UnlockChubbyKnight() {
    chubbyKnight = true;
    PlayerPrefs::SetInt(PrefKeys::CHAR_CHUBBYKNIGHT, 1);
    PlayerPrefs::Save();
    OnCharacterBuy.Raise(Characters::ChubbyKnight);
}

bool InventoryScript::WasCharBought(Characters c) { return WasCharBought(static_cast<int>(c)); }

// Four characters belong to every player; ChubbyKnight depends on the flag in memory, which
// RefreshProducts or UnlockChubbyKnight sets. Unknown numbers count as not bought.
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

// Reloads the plain fields only; PowerUpsStock and PowerUpsLevel keep their entries until OnCreate
// builds them again.
void InventoryScript::RefreshProducts(bool) {
    slow = PlayerPrefs::GetInt(PrefKeys::POWER_SLOW);
    teleport = PlayerPrefs::GetInt(PrefKeys::POWER_TELEPORT);
    checkpoint = PlayerPrefs::GetInt(PrefKeys::PROD_CHECKPOINT);
    skipStage = PlayerPrefs::GetInt(PrefKeys::PROD_SKIPSTAGE);
    coin = PlayerPrefs::GetLong(PrefKeys::PROD_COIN);
    shield = PlayerPrefs::GetInt(PrefKeys::POWER_SHIELD);
    fast = PlayerPrefs::GetInt(PrefKeys::POWER_FAST);
    slowLevel = PlayerPrefs::GetInt(PrefKeys::PROD_SLOWLEVEL);
    shieldLevel = PlayerPrefs::GetInt(PrefKeys::PROD_SHIELDLEVEL);
    fastLevel = PlayerPrefs::GetInt(PrefKeys::PROD_FASTLEVEL);
    chubbyKnight = PlayerPrefs::GetInt(PrefKeys::CHAR_CHUBBYKNIGHT) > 0;
}

// Replaces both maps whole, so entries from an earlier scene do not linger. Teleport has no saved
// level and is entered as 0.
void InventoryScript::OnCreate() {
    PowerUpsStock = {{PowerUp::Fast, PlayerPrefs::GetInt(PrefKeys::POWER_FAST)},
                     {PowerUp::Teleport, PlayerPrefs::GetInt(PrefKeys::POWER_TELEPORT)},
                     {PowerUp::Slow, PlayerPrefs::GetInt(PrefKeys::POWER_SLOW)},
                     {PowerUp::Shield, PlayerPrefs::GetInt(PrefKeys::POWER_SHIELD)}};
    fast = PowerUpsStock[PowerUp::Fast];
    teleport = PowerUpsStock[PowerUp::Teleport];
    slow = PowerUpsStock[PowerUp::Slow];
    shield = PowerUpsStock[PowerUp::Shield];
    PowerUpsLevel = {{PowerUp::Fast, PlayerPrefs::GetInt(PrefKeys::PROD_FASTLEVEL)},
                     {PowerUp::Teleport, 0},
                     {PowerUp::Slow, PlayerPrefs::GetInt(PrefKeys::PROD_SLOWLEVEL)},
                     {PowerUp::Shield, PlayerPrefs::GetInt(PrefKeys::PROD_SHIELDLEVEL)}};
    fastLevel = PowerUpsLevel[PowerUp::Fast];
    slowLevel = PowerUpsLevel[PowerUp::Slow];
    shieldLevel = PowerUpsLevel[PowerUp::Shield];
    // Brings in what the maps do not cover: coins, checkpoint and skip credits, and the character
    // flag.
    RefreshProducts();
}
