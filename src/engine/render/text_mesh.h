#pragma once
// Text standing in the world, in a font's glyphs: score pop-ups, signs. Rich-text tags <b> and
// <color=#RRGGBB> apply and are never shown; other tags are dropped.
#include <memory>
#include <string>

#include "engine/render/renderer.h"

namespace engine::render {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextAlignment { Left, Center, Right };
/// Names the anchors and alignments of text for content; the 3D text and the labels share them.
void RegisterTextEnums();

class TextMesh : public Renderer {
public:
    std::string text;
    /// A font file under the content folder; empty uses the default one.
    std::string font;
    /// Pixels the glyphs are made at; sharper when larger.
    int fontSize = 48;
    /// World units of one of those pixels.
    float characterSize = 0.02f;
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    float lineSpacing = 1;

    static void Describe(engine::Type<TextMesh>& t);

    Bounds WorldBounds() override;
    void Collect(std::vector<DrawItem>& out, const Camera& camera) override;
    /// The glyph quads in the object's space, as last laid out.
    const Mesh& Geometry() {
        WorldBounds();
        return *mesh_;
    }

private:
    void Rebuild();
    std::shared_ptr<Font> font_;
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
    Material drawn_;
    std::string builtText_, builtFont_;
    int builtSize_ = 0, builtAnchor_ = -1, builtAlign_ = -1;
    float builtChar_ = 0, builtSpacing_ = 0;
    const void* builtAtlas_ = nullptr;
    glm::ivec2 builtAtlasSize_{0};
};

}  // namespace engine::render
