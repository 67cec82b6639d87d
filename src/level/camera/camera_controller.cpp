/*
 * Places the rig after each frame at the target minus offset times zoom, looking at the target,
 * then turned around it by the yaw. Presets are taken at once or eased in by a routine. The
 * routine only changes the four values, and OnAfterFrame turns whatever they hold into a position.
 */
#include "level/camera/camera_controller.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/transform.h"
#include "engine/time/time.h"

void CameraController::Describe(engine::Type<CameraController>& t) {
    t.Field("m_target", &CameraController::m_target);
    t.Field("m_camera", &CameraController::m_camera);
    t.Field("m_cameraRotation", &CameraController::m_cameraRotation);
    t.Field("m_offset", &CameraController::m_offset);
    t.Field("m_zoom", &CameraController::m_zoom);
    t.Field("m_yaw", &CameraController::m_yaw);
    t.Field("m_downFollowLimit", &CameraController::m_downFollowLimit);
}

void CameraController::SetCamera(glm::vec3 cameraRotation, glm::vec3 offset, float zoom, float yaw) {
    // An easing still under way would carry the rig off the values taken here.
    StopAllRoutines();
    m_cameraRotation = cameraRotation;
    m_offset = offset;
    m_zoom = zoom;
    m_yaw = yaw;
}

void CameraController::SetCameraSmooth(glm::vec3 cameraRotation, glm::vec3 offset, float zoom, float yaw) {
    StopAllRoutines();
    StartRoutine(EaseTo(cameraRotation, offset, zoom, yaw));
}

engine::Routine CameraController::EaseTo(glm::vec3 cameraRotation, glm::vec3 offset, float zoom, float yaw) {
    float t = 0;
    for (int i = 0; i < kEaseFrames; ++i) {
        t += engine::Time::DeltaTime();
        // The share of the remaining gap closed this frame, growing with time: in steps of 0.1 s
        // the gap shrinks to 0.9, then to 0.9 x 0.8 = 0.72.
        const float f = std::clamp(t, 0.0f, 1.0f);
        m_cameraRotation += (cameraRotation - m_cameraRotation) * f;
        m_offset += (offset - m_offset) * f;
        m_zoom += (zoom - m_zoom) * f;
        m_yaw += (yaw - m_yaw) * f;
        co_await engine::NextFrame();
    }
    // The loop counts frames, not seconds: at 120 a second `t` ends at 0.5 with a gap left, which
    // this closes.
    SetCamera(cameraRotation, offset, zoom, yaw);
}

void CameraController::OnAfterFrame(float) {
    engine::Object* target = m_target.Get();
    if (!target) return;
    const glm::vec3 aim = target->transform().Position();
    if (aim.y < m_downFollowLimit.y) return;
    engine::Transform& rig = transform();
    rig.SetPosition(aim - m_offset * m_zoom);
    rig.LookAt(aim);
    // The position above is worked out without yaw each frame, so the turn never builds up. With
    // offset (0, 0, 1) and zoom 10 the rig stands at z = -10 from the target, and a yaw of 180
    // puts it at +10.
    const glm::quat yaw = engine::EulerToQuat({0, m_yaw, 0});
    // Turning the rig about the target carries its child camera along: position and rotation both.
    rig.SetPositionAndRotation(aim + yaw * (rig.Position() - aim), yaw * rig.Rotation());
    if (engine::Object* cam = m_camera.Get()) cam->transform().SetRotation(yaw * engine::EulerToQuat(m_cameraRotation));
}
