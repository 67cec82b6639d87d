/*
 * Draws sprites and plain textures into widget rectangles and tells the layout code how large a
 * sprite would like to be. Describe binds the fields and operations by name for content. Paint
 * folds the widget's colour, its fade and the caller's tint into one colour, then picks a paint
 * routine by image type. The fill fields matter only to the Filled type, and the pixels-per-unit
 * multiplier only to Sliced and Tiled.
 */
#include "engine/widgets/image.h"

#include <algorithm>

#include "engine/scene/codec.h"
#include "engine/scene/object.h"
#include "engine/widgets/painter.h"

namespace engine::widgets {

void Image::Describe(engine::Type<Image>& t) {
    t.Base<Graphic>();
    t.Field("sprite", &Image::sprite);
    t.Field("type", &Image::type);
    // "type" names the component in content, so content sets the kind of image here.
    t.Field("imageType", &Image::type);
    t.Field("preserveAspect", &Image::preserveAspect);
    t.Field("fillCenter", &Image::fillCenter);
    t.Field("fillMethod", &Image::fillMethod);
    t.Field("fillOrigin", &Image::fillOrigin);
    t.Field("fillAmount", &Image::fillAmount);
    t.Field("fillClockwise", &Image::fillClockwise);
    t.Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
    t.Operation("SetFillAmount", &Image::SetFillAmount);
    t.Operation("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetFillAmount(float f) { fillAmount = std::clamp(f, 0.0f, 1.0f); }

namespace {
/// Canvas units per sprite pixel: a sprite of 100 pixels per unit shows one unit per pixel.
float UnitsPerPixel(const render::Sprite& s, float multiplier) {
    // A sprite of 200 pixels per unit with a multiplier of 2 gives 0.5 / 2 = 0.25 units per pixel.
    // The lower bounds keep a zero or negative setting from dividing by zero.
    return (100.0f / std::max(s.pixelsPerUnit, 1e-3f)) / std::max(multiplier, 1e-3f);
}
}  // namespace

void Image::SetNativeSize() {
    auto* rt = object().Get<RectTransform>();
    if (!sprite || !rt) return;
    const glm::vec2 size = sprite->size * (100.0f / std::max(sprite->pixelsPerUnit, 1e-3f));
    rt->SetSizeWithCurrentAnchors(0, size.x);
    rt->SetSizeWithCurrentAnchors(1, size.y);
}

glm::vec2 Image::PreferredSize(float) {
    // Negative means "not stated", and SizesOf skips it. Sliced and tiled images adapt to whatever
    // rectangle they get, so they ask for no size.
    if (!sprite || type == ImageType::Sliced || type == ImageType::Tiled) return {-1, -1};
    return sprite->size * (100.0f / std::max(sprite->pixelsPerUnit, 1e-3f));
}

void Image::Paint(const glm::mat4& m, const Rect& rect, Color tint) {
    const Color c = color * Fade() * tint;
    if (c.a <= 0) return;
    if (!sprite) {
        if (type == ImageType::Filled)
            return paint::Filled(m, nullptr, {0, 0, 1, 1}, rect, c, int(fillMethod), fillOrigin, fillAmount,
                                 fillClockwise);
        return paint::Rectangle(m, nullptr, rect, {0, 0, 1, 1}, c);
    }
    const render::Sprite& s = *sprite;
    Rect r = rect;
    // Shrinks the rectangle about its centre to the sprite's proportions. A 200 by 100 sprite in a
    // 300 by 100 rectangle has aspect 2 against 3, so the width drops to 200 and the height stays.
    if (preserveAspect && (type == ImageType::Simple || type == ImageType::Filled) && s.size.x > 0 && s.size.y > 0) {
        const float aspect = s.size.x / s.size.y;
        const glm::vec2 size = r.Size();
        glm::vec2 fit = size;
        if (size.x / std::max(size.y, 1e-6f) > aspect)
            fit.x = size.y * aspect;
        else
            fit.y = size.x / aspect;
        const glm::vec2 center = r.Center();
        r = {center - fit * 0.5f, center + fit * 0.5f};
    }
    switch (type) {
        case ImageType::Simple:
            return paint::Rectangle(m, s.texture.get(), r, s.uv, c);
        case ImageType::Sliced:
            // Without a border there is nothing to slice, so the sprite is stretched whole and
            // fillCenter has no effect.
            if (s.border == glm::vec4(0)) return paint::Rectangle(m, s.texture.get(), r, s.uv, c);
            return paint::Sliced(m, s, r, s.border * UnitsPerPixel(s, pixelsPerUnitMultiplier), c, fillCenter);
        case ImageType::Tiled:
            return paint::Tiled(m, s, r, s.size * UnitsPerPixel(s, pixelsPerUnitMultiplier), c);
        case ImageType::Filled:
            return paint::Filled(m, s.texture.get(), s.uv, r, c, int(fillMethod), fillOrigin, fillAmount,
                                 fillClockwise);
    }
}

void RawImage::Describe(engine::Type<RawImage>& t) {
    t.Base<Graphic>();
    t.Field("texture", &RawImage::texture);
    t.Field("uvRect", &RawImage::uvRect);
}

void RawImage::Paint(const glm::mat4& m, const Rect& rect, Color tint) {
    const Color c = color * Fade() * tint;
    if (c.a <= 0) return;
    // Turns position and size into two corners: {0.5, 0, 0.5, 1} becomes {0.5, 0, 1, 1}, the right
    // half.
    paint::Rectangle(m, texture.get(), rect, {uvRect.x, uvRect.y, uvRect.x + uvRect.z, uvRect.y + uvRect.w}, c);
}

}  // namespace engine::widgets
