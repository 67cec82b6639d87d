#pragma once
// A sprite standing in the world: its size is its pixels over its pixels-per-unit, around its pivot,
// facing -z (towards the usual camera). Drawn unlit and transparent, from both sides.
#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine::render {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;

    static void Describe(engine::Type<SpriteRenderer>& t);
    Bounds WorldBounds() override;
    void Collect(std::vector<DrawItem>& out, const Camera& camera) override;

private:
    void Rebuild();
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
    Material drawn_;
    const Sprite* builtFor_ = nullptr;
    bool builtFlipX_ = false, builtFlipY_ = false;
};

}  // namespace engine::render
