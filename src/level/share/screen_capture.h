#pragma once
// The death snapshot: a camera of its own takes one picture of the scene 2.75 s after a fatal hit,
// when the tomb lies where the knight fell; the share window hands it to the share sheet.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

/// A picture with its pixels (RGBA8, rows from the bottom up) kept beside the texture, so that it can
/// be written to a file.
struct SharePicture {
    std::shared_ptr<engine::render::Texture> texture;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    /// The PNG file it was read from, when it came from one (its pixels are then not kept).
    std::string sourceFile;

    static std::shared_ptr<SharePicture> FromPixels(int width, int height, std::vector<uint8_t> rgba);
    /// Null, with a log line, when the file cannot be read.
    static std::shared_ptr<SharePicture> LoadPng(const std::string& path);
};

class ScreenCapture : public engine::Component {
public:
    /// The last picture taken; kept across scenes until replaced.
    static inline std::shared_ptr<engine::render::Texture> result;
    /// The same picture with its pixels.
    static inline std::shared_ptr<SharePicture> resultPicture;

    engine::Ref<engine::render::Camera> snapCam;
    int resWidth = 256, resHeight = 256;
    /// Give the camera a target of the screen's size rather than 256 x 256.
    bool screenSized = false;
    /// Take the picture from where the main camera looks.
    bool followMain = true;
    bool canTakeSnapshot = false;

    void TakeSnapshotDelayed(float seconds);
    void TakeSnapshot();
    void CancelDelayedSnapshot();

    static void Describe(engine::Type<ScreenCapture>& t);

protected:
    void OnCreate() override;
    void OnAfterFrame(float dt) override;

private:
    void Arm();
    engine::RoutineHandle pending_;
};
