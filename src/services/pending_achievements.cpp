// Placeholder bodies until the achievement hooks land. Removed by the code that builds them.
#include "services/game_center_register_control.h"

void GameCenterRegisterControl::RegisterDeathProgress() {}
void GameCenterRegisterControl::RegisterAirDeathProgress() {}
void GameCenterRegisterControl::RegisterRunProgress() {}
void GameCenterRegisterControl::RegisterStopProgress() {}
void GameCenterRegisterControl::RegisterJumpProgress() {}
void GameCenterRegisterControl::RegisterComboProgress() {}
void GameCenterRegisterControl::RegisterStarProgress() {}
void GameCenterRegisterControl::RegisterCoinSpentProgress() {}
void GameCenterRegisterControl::RegisterSeeCredits() {}
void GameCenterRegisterControl::SubmitLeaderboards() {}
