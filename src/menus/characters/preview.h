#pragma once
// The camera choice's live preview: a camera that draws into a picture on the interface, only while
// that picture is on show, and a knight who runs round a short track in front of it.
#include <glm/vec3.hpp>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"

/// On the preview camera's object.
class CamPreviewScreen : public engine::Component {
public:
    engine::Ref<engine::widgets::RawImage> image;
    /// Pixels of the picture.
    int width = 480, height = 270;

    static void Describe(engine::Type<CamPreviewScreen>& t);

protected:
    void OnCreate() override;
    void OnAfterFrame(float dt) override;

private:
    engine::render::Camera* camera_ = nullptr;
    std::shared_ptr<engine::render::RenderTexture> texture_;
};

/// Runs its object along its parent's +x and starts over at the track's end.
class PreviewRunner : public engine::Component {
public:
    /// Units per second of game time, the knight's own running speed.
    float speed = 4.88f;
    /// Units run before starting over.
    float length = 18;
    /// Written to the animator's "Speed" so that he runs rather than stands.
    float animatorSpeed = 5;

    static void Describe(engine::Type<PreviewRunner>& t);

protected:
    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    glm::vec3 start_{0};
    float run_ = 0;
};
