#pragma once
// The playable characters. Saved as these numbers under "Character", so the values never change.
enum Characters : int { Knight = 0, BlackKnight = 1, Jester = 2, IronJester = 3, ChubbyKnight = 4 };
