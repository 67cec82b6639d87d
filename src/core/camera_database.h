#pragma once
// The camera presets, picked by position with the player's camera option.
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "core/database.h"

class CameraAsset : public Database::BaseDatabaseAsset {
public:
    CameraAsset() = default;
    CameraAsset(int32_t id, glm::vec3 _cameraRotation, glm::vec3 _offset, float _zoom, float _yaw)
        : BaseDatabaseAsset(id), cameraRotation(_cameraRotation), offset(_offset), zoom(_zoom), yaw(_yaw) {}

    /// Degrees.
    glm::vec3 cameraRotation{0};
    /// From the camera's target.
    glm::vec3 offset{0};
    /// The distance factor.
    float zoom = 0;
    /// Degrees around the target.
    float yaw = 0;

    glm::vec3 CameraRotation() const { return cameraRotation; }
    void SetCameraRotation(glm::vec3 v) { cameraRotation = v; }
    glm::vec3 Offset() const { return offset; }
    void SetOffset(glm::vec3 v) { offset = v; }
    float Zoom() const { return zoom; }
    void SetZoom(float v) { zoom = v; }
    float Yaw() const { return yaw; }
    void SetYaw(float v) { yaw = v; }

    std::string ToString() const;

    static void Describe(engine::Type<CameraAsset>& t);
};

class CameraDatabase : public Database::BaseDatabase<CameraAsset> {
public:
    static inline const std::string DatabaseName = "CameraDatabase.asset";
    static inline const std::string Folder = "Resources/GameSettings/";

    /// Loaded on first use; null when that fails (tried again on the next read).
    static CameraDatabase* Instance();
    static void SetInstance(std::unique_ptr<CameraDatabase> db);
    static CameraAsset* GetAt(int32_t index);
    static CameraAsset* GetAsset(int32_t id);
    static int32_t GetAssetCount();

    static void Describe(engine::Type<CameraDatabase>& t) { DescribeObjects(t); }
};
