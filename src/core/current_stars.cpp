#include "core/current_stars.h"

#include "core/pref_keys.h"
#include "core/stock_hooks.h"

int32_t CurrentStars::Stars() { return PrefKeys::TotalStarsEarned(); }

void CurrentStars::SetStars(int32_t value) {
    PrefKeys::SetTotalStarsEarned(value);
    core::StockHooks::Get().StarsEarned();
}
