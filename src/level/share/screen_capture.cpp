/*
 * Renders one frame from a separate camera, reads it back to memory and leaves it in two statics
 * for the share window. A request switches the object on and, at once or after a timer, sets
 * canTakeSnapshot; the next OnAfterFrame that sees the flag takes the picture and switches the
 * object off again. SharePicture holds the outcome, either as pixels with a texture or as a
 * texture with the path of its file.
 */
#include "level/share/screen_capture.h"

#include <algorithm>

#include "core/extension_methods.h"
#include "engine/core/log.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

std::shared_ptr<SharePicture> SharePicture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    // A longer buffer is accepted, a shorter one is not: 256 x 256 needs 262144 bytes. The cast to
    // size_t comes first so that the product is not computed in int.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return nullptr;
    auto p = std::make_shared<SharePicture>();
    p->width = width;
    p->height = height;
    p->rgba = std::move(rgba);
    // Reads p->rgba because the parameter has already been moved from.
    p->texture = engine::render::Texture::FromPixels(width, height, p->rgba.data());
    return p;
}

std::shared_ptr<SharePicture> SharePicture::LoadPng(const std::string& path) {
    auto p = std::make_shared<SharePicture>();
    try {
        p->texture = engine::render::Texture::LoadPng(path);
    } catch (const std::exception& e) {
        engine::Warn("No picture: {}", e.what());
        return nullptr;
    }
    p->width = p->texture->Width();
    p->height = p->texture->Height();
    // rgba stays empty here, so this path is what ShareButton copies from.
    p->sourceFile = path;
    return p;
}

void ScreenCapture::Describe(engine::Type<ScreenCapture>& t) {
    t.Field("resWidth", &ScreenCapture::resWidth);
    t.Field("resHeight", &ScreenCapture::resHeight);
    t.Field("screenSized", &ScreenCapture::screenSized);
    t.Field("followMain", &ScreenCapture::followMain);
    t.Operation("TakeSnapshotDelayed", &ScreenCapture::TakeSnapshotDelayed);
    t.Operation("TakeSnapshot", &ScreenCapture::TakeSnapshot);
    t.Operation("CancelDelayedSnapshot", &ScreenCapture::CancelDelayedSnapshot);
}

void ScreenCapture::OnCreate() {
    snapCam = object().Get<engine::render::Camera>();
    if (snapCam) {
        if (screenSized) {
            // A screen that reports 0 x 0 still gives a target of 1 x 1.
            resWidth = std::max(1, engine::render::Screen::Width());
            resHeight = std::max(1, engine::render::Screen::Height());
        }
        if (!snapCam->targetTexture)
            snapCam->targetTexture = std::make_shared<engine::render::RenderTexture>(resWidth, resHeight, 24);
        else
            snapCam->targetTexture->Resize(resWidth, resHeight);
    }
    object().SetActive(false);
}

void ScreenCapture::Arm() {
    // Without this, the timer of an earlier delayed request could set canTakeSnapshot again and
    // cause a second picture.
    pending_.Stop();
    object().SetActive(true);
}

void ScreenCapture::TakeSnapshotDelayed(float seconds) {
    // Must come before pending_ is assigned: Arm stops whatever pending_ holds, which would
    // otherwise be the new timer.
    Arm();
    if (snapCam) snapCam->SetEnabled(false);
    canTakeSnapshot = false;
    pending_ = ExtensionMethods::Invoke(
        *this,
        [this] {
            if (snapCam) snapCam->SetEnabled(true);
            canTakeSnapshot = true;
        },
        seconds);
}

void ScreenCapture::TakeSnapshot() {
    Arm();
    if (snapCam) snapCam->SetEnabled(true);
    canTakeSnapshot = true;
}

void ScreenCapture::CancelDelayedSnapshot() {
    pending_.Stop();
    canTakeSnapshot = false;
    object().SetActive(false);
}

void ScreenCapture::OnAfterFrame(float) {
    if (!canTakeSnapshot || !snapCam || !snapCam->targetTexture) return;
    // Cleared before rendering, so one request gives one picture.
    canTakeSnapshot = false;
    if (followMain)
        if (auto* main = engine::render::Camera::Main(); main && main != snapCam.Get()) {
            transform().SetPositionAndRotation(main->transform().Position(), main->transform().Rotation());
            snapCam->fieldOfView = main->fieldOfView;
        }
    snapCam->Render();
    auto& target = *snapCam->targetTexture;
    std::vector<uint8_t> rgba = target.ReadPixels();
    // The picture is opaque, whatever the sky left in the alpha.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    // Both statics change together, which lets ShareImage::Show match a texture to its pixels. If
    // no picture can be made, the previous one stays.
    if (auto pic = SharePicture::FromPixels(target.Width(), target.Height(), std::move(rgba))) {
        resultPicture = pic;
        result = pic->texture;
    }
    object().SetActive(false);
}
