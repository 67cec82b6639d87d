#pragma once
// The camera rig: a parent object that follows its target with a child camera, placed by the player's
// camera preset (rotation, offset, zoom, yaw). Also the world map's preview of the camera choice.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class CameraController : public engine::Component {
public:
    engine::Ref<engine::Object> m_target;
    engine::Ref<engine::Object> m_camera;
    /// Degrees: the camera's rotation in the world, before the yaw.
    glm::vec3 m_cameraRotation{0};
    /// From the rig to its target, in units of the zoom: the rig stands at target - offset x zoom.
    glm::vec3 m_offset{0};
    float m_zoom = 10;
    /// Degrees around the target's vertical axis.
    float m_yaw = 0;
    /// Only y is read: while the target is below it, the rig stays where it is (the knight falls out of
    /// the picture into a pit rather than dragging the camera down with him).
    glm::vec2 m_downFollowLimit{0};

    engine::Object* target() const { return m_target.Get(); }
    void SetTarget(engine::Object* t) { m_target = t; }
    glm::vec3 CameraRotation() const { return m_cameraRotation; }
    void SetCameraRotation(glm::vec3 v) { m_cameraRotation = v; }
    glm::vec3 Offset() const { return m_offset; }
    void SetOffset(glm::vec3 v) { m_offset = v; }
    float Zoom() const { return m_zoom; }
    void SetZoom(float v) { m_zoom = v; }
    float Yaw() const { return m_yaw; }
    void SetYaw(float v) { m_yaw = v; }

    /// Takes the four values at once.
    void SetCamera(glm::vec3 cameraRotation, glm::vec3 offset, float zoom, float yaw);
    /// Eases to them over 60 frames of game time; an easing under way stops first.
    void SetCameraSmooth(glm::vec3 cameraRotation, glm::vec3 offset, float zoom, float yaw);

    static constexpr int kEaseFrames = 60;

    static void Describe(engine::Type<CameraController>& t);

protected:
    void OnAfterFrame(float dt) override;

private:
    engine::Routine EaseTo(glm::vec3 cameraRotation, glm::vec3 offset, float zoom, float yaw);
};
