#pragma once

enum Characters : int { Knight = 0, BlackKnight = 1, Jester = 2, IronJester = 3, ChubbyKnight = 4 };
