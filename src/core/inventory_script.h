/*
 * Offers the player's stock through static calls, so callers need no instance. Coin, Checkpoint
 * and SkipStage reread the store before they answer, while the public fields and maps show what
 * was last loaded or changed in memory. Code that shows the stock can follow purchases and uses
 * through the static events.
 */
#pragma once
// What the player owns: coins, checkpoint and skip credits, the four power-ups and their levels, and the
// characters. Every change is stored and saved at once. All state is static; the component (placed in
// scenes) loads the power-up tables when it is created.
#include <cstdint>
#include <map>
#include <string>

#include "core/characters.h"
#include "core/stock_hooks.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

// None has no stock behind it, and using it does nothing.
enum class PowerUp { Fast = 0, Teleport = 1, Slow = 2, Shield = 3, None = 4 };

class InventoryScript : public engine::Component {
public:
    static void Describe(engine::Type<InventoryScript>&) {}

    static int64_t Coin();
    static void SetCoin(int64_t value);
    static int Checkpoint();
    static void SetCheckpoint(int value);
    static int SkipStage();
    static void SetSkipStage(int value);

    static void UseCoin(int amount);
    static void UpCoin(int amount, bool showIncrement);
    static void UpCheckpoint(int amount, bool showIncrement);
    static void UpAdCheckpoint(int amount, bool showIncrement);
    static void UseCheckpoint();
    static void UpSkipStage(int amount, bool showIncrement);
    // Returns the count left after the decrease.
    static int DecreasceSkipStage(int amount);
    static void UpSlow(int amount, bool showIncrement);
    static void UpFast(int amount, bool showIncrement);
    static void UpShield(int amount, bool showIncrement);
    static void UpTeleport(int amount, bool showIncrement);
    static void UsePowerUp(PowerUp p);
    // The argument of the three upgrades is ignored; a call raises the level by exactly one.
    static void UpgradeSlow(int unused = 0);
    static void UpgradeFast(int unused = 0);
    static void UpgradeShield(int unused = 0);
    static void UnlockChubbyKnight();
    static bool WasCharBought(Characters c);
    static bool WasCharBought(int c);
    static void RefreshProducts(bool unused = false);

    // Copies in memory: assigning to them directly neither saves nor raises an event, so go
    // through the methods.
    static inline int slow = 0, teleport = 0, shield = 0, fast = 0;
    static inline int checkpoint = 0, skipStage = 0;
    static inline int64_t coin = 0;
    static inline int slowLevel = 0, shieldLevel = 0, fastLevel = 0;
    static inline const bool blackKnight = true, theJester = true, ironJester = true;
    static inline bool chubbyKnight = false;
    static inline const bool invincibleMode = true;
    static inline bool purchaseMade = false;
    // Keyed by power-up and empty until OnCreate has run; operator[] on a missing key inserts 0.
    static inline std::map<PowerUp, int> PowerUpsStock, PowerUpsLevel;

    static inline engine::Event<Characters> OnCharacterBuy;
    static inline engine::Event<> OnCheckpointUsed;
    static inline engine::Event<PowerUp> OnPowerUpUsed;
    static inline engine::Event<PowerUp> OnPowerUpgrade;
    static inline engine::Event<PowerUp> OnPowerUpBuy;

    void OnCreate() override;

private:
    // count and level must refer to the static fields above, since the new value is written back
    // through them.
    static void UpPowerUp(PowerUp p, int& count, const std::string& key, ConsumableType banner, const char* event,
                          int amount, bool showIncrement);
    static void Upgrade(int& level, const std::string& key, const char* event);
};
