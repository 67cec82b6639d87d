/*
 * Registers the clip list as a field under its own name.
 */
#include "level/traps/trap_sounds.h"

void TrapSounds::Describe(engine::Type<TrapSounds>& t) { t.Field("TrapSoundsList", &TrapSounds::TrapSoundsList); }
