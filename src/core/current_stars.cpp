/*
 * SetStars writes the store before it calls the hook, so a hook that reads Stars() gets the new
 * total; Count also goes this way, even when the total stays the same.
 */
#include "core/current_stars.h"

#include "core/level_asset.h"
#include "core/pref_keys.h"
#include "core/stock_hooks.h"
#include "core/world_database.h"

int32_t CurrentStars::Stars() { return PrefKeys::TotalStarsEarned(); }

void CurrentStars::SetStars(int32_t value) {
    PrefKeys::SetTotalStarsEarned(value);
    core::StockHooks::Get().StarsEarned();
}

void CurrentStars::Count() {
    int32_t total = 0;
    WorldDatabase::ForEachLevel([&](LevelAsset& level) {
        if (level.IsComplete()) total += level.Stars();
    });
    SetStars(total);
}
