// Placeholder body until the traps land. Removed by the code that builds them.
#include "level/traps/trap_sounds.h"

void TrapSounds::Describe(engine::Type<TrapSounds>&) {}
