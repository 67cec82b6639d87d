#pragma once
// Turns its object about the vertical axis at 100 degrees per second of game time.
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"

class Rotate : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 100;
    glm::vec3 angle{0};  ///< the Euler angles now, degrees

    static void Describe(engine::Type<Rotate>&) {}

protected:
    void OnFirstRun() override { angle = transform().LocalEulerAngles(); }
    void OnFrame(float dt) override {
        angle.y += kDegreesPerSecond * dt;
        transform().SetLocalEulerAngles(angle);
    }
};
