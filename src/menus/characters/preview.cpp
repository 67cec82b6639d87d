/*
 * Drives a live preview from two components: one renders its camera into a texture shown by a
 * RawImage and switches the camera with that image's visibility, the other moves a runner along a
 * looping track.
 */
#include "menus/characters/preview.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

void CamPreviewScreen::Describe(engine::Type<CamPreviewScreen>& t) {
    t.Field("image", &CamPreviewScreen::image)
        .Field("width", &CamPreviewScreen::width)
        .Field("height", &CamPreviewScreen::height);
}

void CamPreviewScreen::OnCreate() {
    camera_ = object().Get<engine::render::Camera>();
    if (!camera_) return;
    texture_ = std::make_shared<engine::render::RenderTexture>(width, height, 24);
    camera_->targetTexture = texture_;
    if (auto* raw = image.Get()) raw->texture = texture_->ColorTexture();
}

void CamPreviewScreen::OnAfterFrame(float) {
    // Drawing the preview costs as much as a second view of the map: only while it can be seen.
    if (!camera_) return;
    auto* raw = image.Get();
    const bool seen = raw && raw->object().ActiveInHierarchy() && raw->Enabled();
    if (camera_->Enabled() != seen) camera_->SetEnabled(seen);
}

void PreviewRunner::Describe(engine::Type<PreviewRunner>& t) {
    t.Field("speed", &PreviewRunner::speed)
        .Field("length", &PreviewRunner::length)
        .Field("animatorSpeed", &PreviewRunner::animatorSpeed);
}

// Each frame sets the position from this start plus run_, so every lap begins at exactly the same
// place.
void PreviewRunner::OnCreate() { start_ = transform().LocalPosition(); }

void PreviewRunner::OnFrame(float dt) {
    run_ += speed * dt;
    // The overshoot is dropped rather than carried over. At 4.88 units per second a lap of 18
    // takes about 3.7 seconds.
    if (run_ > length) run_ = 0;
    transform().SetLocalPosition(start_ + glm::vec3(run_, 0, 0));
    for (auto* a : object().GetAllInChildren<engine::Animator>(true)) a->SetFloat("Speed", animatorSpeed);
}
