// Stand-ins until the camera choice lands; removed by it.
#include "menus/map/world_move.h"

void WorldMove::InitCameraChoice() {}
void WorldMove::ChangeCameraOption(int32_t) {}
void WorldMove::ShowCamSectBtn(bool) {}
