// Character ownership as the stock keeps it: the four starting characters are always owned, the Chubby
// Knight once bought. Stands in until the stock lands in the core library; remove it then.
#include "core/inventory_script.h"
#include "core/player_prefs.h"

bool InventoryScript::WasCharBought(Characters c) { return WasCharBought(static_cast<int>(c)); }
bool InventoryScript::WasCharBought(int c) {
    return c != ChubbyKnight || Ledgerwick::PlayerPrefs::GetInt("charChubbyKnight") == 1;
}
