#pragma once
// Shifts background layers along x as the main camera moves, each by its own factor: the z of the layer
// when the scene starts. Suited to layers drawn flat near z = 0 (a factor of 0.5 at z = 0.5); the level
// backgrounds stand at their true depth and need none.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class ParallaxControl : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> backgrounds;
    std::vector<float> parallaxScales;
    /// Fraction of the way to the target per second of physics.
    float smoothing = 1;
    engine::Ref<engine::Object> cam;
    glm::vec3 previousCamPos{0};
    int BackLength = 0;

    static void Describe(engine::Type<ParallaxControl>& t);

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnPhysicsStep(float step) override;
};
