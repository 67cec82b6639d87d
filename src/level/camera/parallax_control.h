#pragma once
// Shifts background layers along x as the main camera moves, each by its own factor: the z of the layer
// when the scene starts, times `smoothing` and the physics step (so a smoothing of 60 gives the z itself:
// a layer at z = 0.4 follows 0.4 of the camera's moves). A level's far hills and castles, already at
// their true depth, travel so with the camera and look farther off still. The camera followed is the
// main one of the moment: a level's intro camera hands over to the rig, and the layers go on from
// where the first left them.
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
