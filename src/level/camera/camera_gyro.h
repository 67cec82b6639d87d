#pragma once
// A little sway of the rig's camera by the device's rotation rate; it eases back once the device has
// rested for a while. Off with the gyroscope option, and on devices without a gyroscope.
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class CameraGyro : public engine::Component {
public:
    /// The registered sway; the options panel switches it.
    static CameraGyro* Instance() { return instance.Get(); }
    /// Switches the device gyroscope and the registered sway together.
    static void SetIsEnabled(bool value);

    /// The rest position, local.
    glm::vec3 StartPos{0};
    /// The largest sway along x and y.
    glm::vec3 maxDistances{1.5f, 1.5f, 0};
    /// Sway per frame per radian a second of rotation rate.
    float rate = 0.08f;
    /// Rates up to this (radians a second) count as rest.
    float deadPoint = 0.5f;
    /// Game seconds of rest before the camera eases back.
    float tolerance = 3;
    /// Game seconds of the ease back.
    float resetSpeed = 1;
    float offTimer = 0;
    glm::vec3 Result{0};
    bool needReset = false;
    engine::RoutineHandle resetGyro;

    /// Recentres the sway.
    void Calibration();
    /// One sway step along `axis` (a unit vector) driven by rate `r`.
    void CheckRotation(float r, glm::vec3 axis);

    static constexpr int kResetFrames = 60;

    static void Describe(engine::Type<CameraGyro>& t);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<CameraGyro> instance;
    void StartReset();
    engine::Routine ResetGyro();
};
