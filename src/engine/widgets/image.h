#pragma once
// Images: a sprite stretched, nine-sliced by its border, tiled, or filled part way (a bar, a dial).
#include <memory>

#include "engine/render/texture.h"
#include "engine/widgets/graphic.h"

namespace engine::widgets {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    std::shared_ptr<render::Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    /// Sprite pixels per canvas unit for borders and tiles, beyond the sprite's own.
    float pixelsPerUnitMultiplier = 1;

    static void Describe(engine::Type<Image>& t);
    void SetSprite(std::shared_ptr<render::Sprite> s) { sprite = std::move(s); }
    void SetFillAmount(float f);
    /// Sets the size to the sprite's.
    void SetNativeSize();

    void Paint(const glm::mat4& toScreen, const Rect& rect, Color tint) override;
    glm::vec2 PreferredSize(float width) override;
};

/// A texture (a render target, a picture) drawn with a rectangle of its coordinates.
class RawImage : public Graphic {
public:
    std::shared_ptr<render::Texture> texture;
    glm::vec4 uvRect{0, 0, 1, 1};  ///< x, y, width, height

    static void Describe(engine::Type<RawImage>& t);
    void Paint(const glm::mat4& toScreen, const Rect& rect, Color tint) override;
};

}  // namespace engine::widgets
