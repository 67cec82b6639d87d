// The hub's camera choice: the chosen preset, the preview rig that eases to it, and the screen's buttons.
#include <fmt/format.h>

#include "core/camera_database.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "level/camera/camera_controller.h"
#include "menus/map/world_move.h"

using Ledgerwick::PlayerPrefs;

namespace {

void EasePreview(WorldMove& hub) {
    CameraController* rig = hub.camSelectCamera.Get();
    const CameraAsset* preset = CameraDatabase::GetAt(hub.camSelectionIndex);
    if (rig && preset) rig->SetCameraSmooth(preset->CameraRotation(), preset->Offset(), preset->Zoom(), preset->Yaw());
}

void ShowIndex(WorldMove& hub) {
    if (auto* text = hub.camIndexText.Get()) text->SetText(fmt::format("{}", hub.camSelectionIndex + 1));
}

}  // namespace

void WorldMove::InitCameraChoice() {
    const int32_t count = CameraDatabase::GetAssetCount();
    camSelectionIndex = PlayerPrefs::GetInt(PrefKeys::SETNGS_CAMERA);
    // A saved preset that no longer exists gives way to the first, for the levels as well.
    if (camSelectionIndex < 0 || camSelectionIndex >= count) {
        camSelectionIndex = 0;
        PlayerPrefs::SetInt(PrefKeys::SETNGS_CAMERA, 0);
    }
    EasePreview(*this);
    ShowIndex(*this);
    ShowCamSectBtn(false);
}

void WorldMove::ChangeCameraOption(int32_t cameraIndex) {
    const int32_t count = CameraDatabase::GetAssetCount();
    if (count <= 0) return;
    camSelectionIndex += cameraIndex == 1 ? 1 : -1;
    if (camSelectionIndex >= count) camSelectionIndex = 0;
    if (camSelectionIndex < 0) camSelectionIndex = count - 1;
    EasePreview(*this);
    ShowIndex(*this);
    PlayerPrefs::SetInt(PrefKeys::SETNGS_CAMERA, camSelectionIndex);
}

void WorldMove::ShowCamSectBtn(bool on) {
    if (engine::Object* o = camSelecInterface.Get()) o->SetActive(on);
}
