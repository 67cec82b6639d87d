/*
 * Shifts each background along x on every physics step by a part of the camera's own x movement,
 * scaled by the depth the background had at the first run.
 */
#include "level/camera/parallax_control.h"

#include <glm/common.hpp>

#include "engine/render/camera.h"

void ParallaxControl::Describe(engine::Type<ParallaxControl>& t) {
    t.Field("backgrounds", &ParallaxControl::backgrounds);
    t.Field("smoothing", &ParallaxControl::smoothing);
}

void ParallaxControl::OnCreate() {
    if (auto* main = engine::render::Camera::Main()) cam = &main->object();
}

void ParallaxControl::OnFirstRun() {
    if (!cam)
        if (auto* main = engine::render::Camera::Main()) cam = &main->object();
    if (cam) previousCamPos = cam->transform().Position();
    BackLength = static_cast<int>(backgrounds.size());
    parallaxScales.assign(backgrounds.size(), 0.0f);
    // Empty entries keep a scale of 0 and are skipped in the step as well.
    for (int i = 0; i < BackLength; ++i)
        if (backgrounds[i]) parallaxScales[i] = backgrounds[i]->transform().Position().z;
}

void ParallaxControl::OnPhysicsStep(float step) {
    // When another camera becomes the main one, the layers stay where they are and follow it from here.
    if (auto* main = engine::render::Camera::Main(); main && &main->object() != cam.Get()) {
        cam = &main->object();
        previousCamPos = cam->transform().Position();
    }
    engine::Object* c = cam.Get();
    if (!c) return;
    const glm::vec3 camPos = c->transform().Position();
    for (int i = 0; i < BackLength; ++i) {
        engine::Object* b = backgrounds[i].Get();
        if (!b) continue;
        const glm::vec3 p = b->transform().Position();
        const glm::vec3 aim{p.x + (camPos.x - previousCamPos.x) * parallaxScales[i], p.y, p.z};
        // Only a fraction of the shift is applied: a camera move of 2 at scale 0.5 aims 1 further,
        // and with smoothing x step at 0.1 the layer moves 0.1.
        b->transform().SetPosition(glm::mix(p, aim, smoothing * step));
    }
    previousCamPos = camPos;
}
