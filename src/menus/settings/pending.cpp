// Stand-in until the settings land; removed by them.
#include "menus/settings/game_options.h"

void GameOptions::SetPostProcessing() {}
