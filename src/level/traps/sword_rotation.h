#pragma once
// A blade that spins about its own axes.
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"

class SwordRotation : public engine::Component {
public:
    glm::vec3 eulerAngleVelocity{0};  ///< degrees per second of game time

    static void Describe(engine::Type<SwordRotation>& type) {
        type.Field("eulerAngleVelocity", &SwordRotation::eulerAngleVelocity);
    }

protected:
    void OnPhysicsStep(float step) override { transform().Rotate(eulerAngleVelocity * step); }
};
