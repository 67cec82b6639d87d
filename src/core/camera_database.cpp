/*
 * Loads the camera presets on first use and serves them by position or by id. The static lookups
 * go through Instance, and answer null or 0 when there is no database.
 */
#include "core/camera_database.h"

namespace {
// Returns a reference, so that Instance and SetInstance fill and replace the same pointer.
std::unique_ptr<CameraDatabase>& Loaded() {
    static std::unique_ptr<CameraDatabase> db;
    return db;
}
// One decimal place: 12.34 shows as 12.3.
std::string VectorText(glm::vec3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); }
}  // namespace

void CameraAsset::Describe(engine::Type<CameraAsset>& t) {
    t.Base<Database::BaseDatabaseAsset>();
    t.Field("cameraRotation", &CameraAsset::cameraRotation);
    t.Field("offset", &CameraAsset::offset);
    t.Field("zoom", &CameraAsset::zoom);
    t.Field("yaw", &CameraAsset::yaw);
}

std::string CameraAsset::ToString() const {
    return fmt::format("ID: {} \nCamera Rotation: {} \nOffset: {} \nZoom: {} \nYAW: {}", id, VectorText(cameraRotation),
                       VectorText(offset), zoom, yaw);
}

CameraDatabase* CameraDatabase::Instance() {
    auto& db = Loaded();
    if (!db) db = Database::GetDatabase<CameraDatabase>(Folder, DatabaseName);
    return db.get();
}

// Destroys the database held before. Passing null makes the next Instance call load from the file
// again.
void CameraDatabase::SetInstance(std::unique_ptr<CameraDatabase> db) { Loaded() = std::move(db); }

CameraAsset* CameraDatabase::GetAt(int32_t index) {
    CameraDatabase* db = Instance();
    return db ? db->GetAtIndex(index) : nullptr;
}

CameraAsset* CameraDatabase::GetAsset(int32_t id) {
    CameraDatabase* db = Instance();
    return db ? db->GetById(id) : nullptr;
}

int32_t CameraDatabase::GetAssetCount() {
    CameraDatabase* db = Instance();
    return db ? db->Count() : 0;
}
