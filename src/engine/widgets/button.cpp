/*
 * Turns pointer events into a button's look and its click. The pointer handlers set two flags,
 * held and inside; Refresh combines them with interactability into one of four looks and hands it
 * to the target graphic as a fade. Refresh also runs after each frame, because a canvas group
 * above can change without telling the button. A click takes a separate path through Press, which
 * checks interactability again and does not look at the flags.
 */
#include "engine/widgets/button.h"

#include "engine/scene/codec.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/node_info.h"

namespace engine::widgets {

bool GroupsAllowInteraction(const Object& o) {
    for (const Object* p = &o; p; p = p->Parent()) {
        for (CanvasGroup* g : NodeOf(*p).groups) {
            if (!g->Enabled()) continue;
            // Read before ignoreParentGroups, so a group that is not interactable blocks even when
            // it ignores its parents.
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

void ColorBlock::Describe(engine::Type<ColorBlock>& t) {
    t.Field("normal", &ColorBlock::normal);
    t.Field("highlighted", &ColorBlock::highlighted);
    t.Field("pressed", &ColorBlock::pressed);
    t.Field("disabled", &ColorBlock::disabled);
    t.Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Selectable::Describe(engine::Type<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable);
    t.Field("targetGraphic", &Selectable::targetGraphic);
    t.Field("transition", &Selectable::transition);
    t.Field("colors", &Selectable::colors);
    t.Field("dip", &Selectable::dip);
    t.Field("dipScale", &Selectable::dipScale);
    t.Operation("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(object()); }

void Selectable::OnCreate() {
    if (!targetGraphic) targetGraphic = object().Get<Graphic>();
}

void Selectable::OnEnable() {
    // No look has the number -1, so the next Refresh applies one even if nothing changed.
    shown_ = -1;
    Refresh(true);
}

void Selectable::OnDisable() {
    down_ = inside_ = false;
    SetDipped(false);
    shown_ = -1;
    Refresh(true);
}

void Selectable::OnAfterFrame(float) { Refresh(false); }

void Selectable::Refresh(bool instant) {
    const bool can = IsInteractable();
    // Disabled wins over pressed: a held button whose group gets blocked goes from 2 to 3.
    const int look = !can ? 3 : IsPressed() ? 2 : inside_ ? 1 : 0;
    SetDipped(can && IsPressed() && dip);
    if (look == shown_) return;
    shown_ = look;
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    const Color colorsByLook[4] = {colors.normal, colors.highlighted, colors.pressed, colors.disabled};
    // Runs on unscaled time, so the tint still fades while the time scale is 0.
    g->CrossFadeColor(colorsByLook[look], instant ? 0 : colors.fadeDuration, true, true);
}

void Selectable::SetDipped(bool dipped) {
    if (dipped == dipped_) return;
    Transform& t = transform();
    if (dipped) {
        // Taken at each press: a rest scale of 2 dips to 1.84 and returns to 2, even if dipScale
        // changes meanwhile.
        restScale_ = t.LocalScale();
        dippedScale_ = restScale_ * dipScale;
        t.SetLocalScale(dippedScale_);
    } else if (t.LocalScale() == dippedScale_) {
        // Something else scaling the button meanwhile (a pop-in) keeps its say.
        t.SetLocalScale(restScale_);
    }
    dipped_ = dipped;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    down_ = true;
    inside_ = true;
    Refresh(false);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    down_ = false;
    Refresh(false);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    inside_ = true;
    Refresh(false);
}

void Selectable::OnPointerExit(const PointerEvent&) {
    // down_ stays set, so sliding back in before lifting shows the press again.
    inside_ = false;
    Refresh(false);
}

void Button::Describe(engine::Type<Button>& t) {
    t.Base<Selectable>();
    t.Field("onClick", &Button::onClick);
    t.Operation("Press", &Button::Press);
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
    clicked.Raise();
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

}  // namespace engine::widgets
