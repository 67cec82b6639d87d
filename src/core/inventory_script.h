#pragma once
#include "core/characters.h"
class InventoryScript {
public:
    static bool WasCharBought(Characters c);
    static bool WasCharBought(int c);
};
