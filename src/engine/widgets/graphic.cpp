/*
 * Runs one fade at a time: the CrossFade calls set its end points and StepFade moves it along
 * until it arrives. A new timed fade starts from the current value, so changing course midway does
 * not jump.
 */
#include "engine/widgets/graphic.h"

#include <algorithm>

#include "engine/scene/codec.h"

namespace engine::widgets {

void Graphic::Describe(engine::Type<Graphic>& t) {
    t.Field("color", &Graphic::color);
    t.Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // A colour fade under way keeps its colour; only the alpha changes course.
    Color target = fading_ ? fadeTo_ : fade_;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = fade_.a;
    // Applied at once, which also keeps a zero duration out of the division in StepFade.
    if (duration <= 0) {
        fade_ = target;
        fading_ = false;
        return;
    }
    fadeFrom_ = fade_;
    fadeTo_ = target;
    fadeTime_ = 0;
    fadeDuration_ = duration;
    fadeUnscaled_ = ignoreTimeScale;
    fading_ = true;
}

void Graphic::StepFade(float dt, float unscaledDt) {
    if (!fading_) return;
    fadeTime_ += fadeUnscaled_ ? unscaledDt : dt;
    // With a duration of 0.1, steps of 0.06 give 0.6, then 1.2 clamped to 1.
    const float k = std::clamp(fadeTime_ / fadeDuration_, 0.0f, 1.0f);
    fade_ = Color::Lerp(fadeFrom_, fadeTo_, k);
    if (k >= 1) fading_ = false;
}

}  // namespace engine::widgets
