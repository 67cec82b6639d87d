#include "level/traps/rotation_fitter.h"

#include "engine/scene/codec.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"

void RotationFitter::OnCreate() {
    for (engine::Object* o = object().Parent(); o; o = o->Parent())
        if (o->Get<engine::widgets::Canvas>()) {
            canvasTransform = o->Get<engine::widgets::RectTransform>();
            break;
        }
}

// Both axes at once, before the layout pass that draws it; anchors at the centre keep sizeDelta the size.
void RotationFitter::Fit() {
    auto* self = object().Get<engine::widgets::RectTransform>();
    if (!self || !canvasTransform) return;
    const glm::vec2 canvas = canvasTransform->Size();
    self->SetSizeWithCurrentAnchors(0, canvas.y);
    self->SetSizeWithCurrentAnchors(1, canvas.x);
}
