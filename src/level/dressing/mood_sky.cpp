/*
 * Copies both gradient colours to the sky-clearing cameras, on enabling and again after each
 * frame.
 */
#include "level/dressing/mood_sky.h"

#include "engine/render/camera.h"

void MoodSky::Apply() {
    for (engine::render::Camera* cam : engine::render::Camera::All()) {
        if (cam->clear != engine::render::ClearMode::Sky) continue;
        cam->skyTop = skyTop;
        cam->skyBottom = skyBottom;
    }
}
