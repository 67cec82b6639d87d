#pragma once
// The store's one price list: what every pack and upgrade costs. The labels on the store's pages read
// it as the purchases do, so a shown price is always the price charged.
#include <array>
#include <cstdint>

#include "core/inventory_script.h"

namespace StorePrices {

/// Packs by amount 1 to 6.
inline constexpr std::array<int32_t, 6> kPackQuantity{1, 3, 10, 25, 80, 200};
inline constexpr std::array<int32_t, 6> kFastPack{300, 750, 1875, 3750, 9375, 18750};
inline constexpr std::array<int32_t, 6> kSlowPack{400, 1000, 2500, 5000, 12500, 25000};
inline constexpr std::array<int32_t, 6> kShieldPack{600, 1500, 3750, 7500, 18750, 37500};
inline constexpr std::array<int32_t, 6> kTeleportPack{1000, 2500, 6250, 12500, 31250, 62500};

/// Upgrades by the current level 0 to 4; level 5 is the top.
inline constexpr int32_t kMaxLevel = 5;
inline constexpr std::array<int32_t, 5> kFastUpgrade{1000, 2000, 5000, 10000, 25000};
inline constexpr std::array<int32_t, 5> kSlowUpgrade{2000, 3000, 6000, 14000, 30000};
inline constexpr std::array<int32_t, 5> kShieldUpgrade{4000, 6000, 8000, 20000, 40000};

inline bool ValidAmount(int32_t amount) { return amount >= 1 && amount <= 6; }

/// Units in a pack; 0 for an amount outside 1 to 6.
inline int32_t PackQuantity(int32_t amount) { return ValidAmount(amount) ? kPackQuantity[amount - 1] : 0; }

/// Coins for a pack; 0 for an amount outside 1 to 6 or a power-up the store does not sell.
inline int32_t PackPrice(PowerUp p, int32_t amount) {
    if (!ValidAmount(amount)) return 0;
    const size_t i = static_cast<size_t>(amount - 1);
    switch (p) {
        case PowerUp::Fast:
            return kFastPack[i];
        case PowerUp::Slow:
            return kSlowPack[i];
        case PowerUp::Shield:
            return kShieldPack[i];
        case PowerUp::Teleport:
            return kTeleportPack[i];
        default:
            return 0;
    }
}

/// Coins to raise a power-up from `level`; 0 at the top level or for one that has no levels.
inline int32_t UpgradePrice(PowerUp p, int32_t level) {
    if (level < 0 || level >= kMaxLevel) return 0;
    const size_t i = static_cast<size_t>(level);
    switch (p) {
        case PowerUp::Fast:
            return kFastUpgrade[i];
        case PowerUp::Slow:
            return kSlowUpgrade[i];
        case PowerUp::Shield:
            return kShieldUpgrade[i];
        default:
            return 0;
    }
}

}  // namespace StorePrices
