#pragma once

enum Characters : int { Knight = 0, BlackKnight = 1, Jester = 2, IronJester = 3, ChubbyKnight = 4 };

/// The enumeration's own name: "BlackKnight"; an unknown value gives its number.
inline const char* CharacterName(int c) {
    switch (c) {
        case Knight:
            return "Knight";
        case BlackKnight:
            return "BlackKnight";
        case Jester:
            return "Jester";
        case IronJester:
            return "IronJester";
        case ChubbyKnight:
            return "ChubbyKnight";
        default:
            return "Character";
    }
}
