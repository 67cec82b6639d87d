/*
 * Adds up the device's rotation rate in Result, frame by frame, and uses the sum as the object's
 * local position. Once both axes have rested long enough, a routine eases the object back to
 * StartPos, and OnFrame adds nothing while it runs. Whether the component stays enabled follows
 * the stored gyroscope setting, and a static reference lets SetIsEnabled reach it.
 */
#include "level/camera/camera_gyro.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "core/settings.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

void CameraGyro::Describe(engine::Type<CameraGyro>& t) {
    t.Field("maxDistances", &CameraGyro::maxDistances);
    t.Field("rate", &CameraGyro::rate);
    t.Field("deadPoint", &CameraGyro::deadPoint);
    t.Field("tolerance", &CameraGyro::tolerance);
    t.Field("resetSpeed", &CameraGyro::resetSpeed);
    t.Operation("Calibration", &CameraGyro::Calibration);
}

void CameraGyro::SetIsEnabled(bool value) {
    // If none is registered and none is found, only the device's gyroscope is switched.
    if (!instance) instance = engine::World::Current().FindOfType<CameraGyro>();
    engine::Input::gyroscopeEnabled = value;
    if (CameraGyro* g = instance.Get()) g->SetEnabled(value);
}

void CameraGyro::OnCreate() {
    if (!instance) instance = this;
    if (!engine::Input::gyroscopePresent) Settings::SetGyroscopeOn(false);
}

void CameraGyro::OnEnable() {
    const bool on = Settings::GyroscopeOn();
    engine::Input::gyroscopeEnabled = on;
    StartPos = glm::vec3(0);
    transform().SetLocalPosition(StartPos);
    Result = glm::vec3(0);
    needReset = false;
    if (!on) SetEnabled(false);
}

void CameraGyro::OnFrame(float dt) {
    if (!engine::Input::gyroscopeEnabled || resetGyro.Running()) return;
    const glm::vec3 r = engine::Input::gyroscopeRotationRate;
    // Both axes must be at rest; movement on either one sets the timer back to zero below, so the
    // rest has to be unbroken.
    if (std::fabs(r.x) <= deadPoint && std::fabs(r.y) <= deadPoint) {
        if (needReset) {
            offTimer += dt;
            if (offTimer >= tolerance) StartReset();
        }
        return;
    }
    CheckRotation(r.y, {1, 0, 0});
    // Turning about one axis shifts the object along the other, here with the sign reversed.
    CheckRotation(-r.x, {0, 1, 0});
    offTimer = 0;
}

void CameraGyro::CheckRotation(float r, glm::vec3 axis) {
    needReset = true;
    // The dot product picks the one component `axis` points along. At a limit of 1.5, a rate of 1
    // and 0.08 a frame, 18 steps reach 1.44 and the 19th ends at 1.52; after that only the
    // opposite direction is accepted.
    const float offset = glm::dot(Result, axis);
    const float limit = glm::dot(maxDistances, axis);
    // Per frame, not per second: one strong step may pass the limit.
    if (std::fabs(r) > deadPoint && ((r > 0 && offset < limit) || (r < 0 && offset > -limit)))
        Result += axis * r * rate;
    transform().SetLocalPosition({Result.x, Result.y, 0});
}

void CameraGyro::OnDisable() {
    StopAllRoutines();
    StartPos = glm::vec3(0);
    // A hidden object runs no routines: the camera is put back at once instead.
    if (object().ActiveInHierarchy()) {
        StartReset();
    } else {
        transform().SetLocalPosition(StartPos);
        Result = glm::vec3(0);
        needReset = false;
    }
}

void CameraGyro::OnDestroy() {
    // Another instance's registration is left alone.
    if (instance.Get() == this) instance.Reset();
}

void CameraGyro::Calibration() {
    if (!IsActiveAndEnabled()) SetEnabled(true);
    transform().SetLocalPosition(StartPos);
    Result = glm::vec3(0);
    needReset = false;
    StartReset();
}

void CameraGyro::StartReset() {
    if (resetGyro.Running() || !object().ActiveInHierarchy()) return;
    resetGyro = StartRoutine(ResetGyro());
}

engine::Routine CameraGyro::ResetGyro() {
    float t = 0;
    // From where the camera is: the same as the sway at rest, and no jump back out when an ease back
    // is cut short by another (switching the option off in its last frames).
    const glm::vec3 from = transform().LocalPosition();
    for (int i = 0; i < kResetFrames; ++i) {
        t += engine::Time::DeltaTime();
        // `resetSpeed` is a duration: at half of it the object is halfway back, and smoothstep
        // holds at 1 once it has passed.
        const float f = glm::smoothstep(0.0f, 1.0f, t / resetSpeed);
        transform().SetLocalPosition(glm::mix(from, StartPos, f));
        co_await engine::NextFrame();
    }
    // Lands exactly at rest even when the counted frames took less time than the ease.
    transform().SetLocalPosition(StartPos);
    Result = glm::vec3(0);
    needReset = false;
    offTimer = 0;
    resetGyro = {};
}
