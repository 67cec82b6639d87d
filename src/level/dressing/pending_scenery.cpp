// Placeholder bodies until the dressing and the music land. Removed by the code that builds them.
#include "level/dressing/level_setup.h"
#include "level/dressing/music_update.h"

void LevelSetup::Describe(engine::Type<LevelSetup>&) {}
void LevelSetup::SetQualityssets() {}
void MusicUpdate::Describe(engine::Type<MusicUpdate>&) {}
void MusicUpdate::PlayNormal() {}
void MusicUpdate::PlaySlow() {}
void MusicUpdate::ResetTracks() {}
void MusicUpdate::MuteAll(bool) {}
