#pragma once
// Graphics: what a widget draws, tinted by its colour, by a cross-fade that tweens over time, and by
// the alpha of the canvas groups above it. A graphic with `raycastTarget` catches pointers.
#include <glm/mat4x4.hpp>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/widgets/rect_transform.h"

namespace engine::widgets {

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    static void Describe(engine::Type<Graphic>& t);

    /// Tweens the fade's alpha to `alpha` (0..1) over `duration` seconds.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    /// Tweens the fade's colour; the alpha too when `useAlpha`.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha = true);
    /// The fade now, multiplying `color`.
    Color Fade() const { return fade_; }
    /// Advances the fade; the widgets' system calls it once a frame.
    void StepFade(float dt, float unscaledDt);

    /// Draws into the current 2D pass: `toScreen` maps `rect` (own units) to pixels.
    virtual void Paint(const glm::mat4& toScreen, const Rect& rect, Color tint) = 0;
    /// The size it would like in a layout, units; negative for none.
    virtual glm::vec2 PreferredSize(float width) { return {-1, -1}; }

private:
    Color fade_, fadeFrom_, fadeTo_;
    float fadeTime_ = 0, fadeDuration_ = 0;
    bool fadeUnscaled_ = false, fading_ = false;
};

}  // namespace engine::widgets
