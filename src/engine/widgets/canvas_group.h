#pragma once
// A canvas group: an alpha that multiplies everything under it, and switches for pointers.
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

namespace engine::widgets {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// Buttons and inputs under it respond only when this is set.
    bool interactable = true;
    /// Graphics under it catch pointers only when this is set.
    bool blocksRaycasts = true;
    /// Groups above it no longer matter.
    bool ignoreParentGroups = false;

    static void Describe(engine::Type<CanvasGroup>& t) {
        t.Field("alpha", &CanvasGroup::alpha);
        t.Field("interactable", &CanvasGroup::interactable);
        t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
        t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
        t.Operation("SetAlpha", &CanvasGroup::SetAlpha);
        t.Operation("SetInteractable", &CanvasGroup::SetInteractable);
        t.Operation("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
    }
    void SetAlpha(float a) { alpha = a; }
    void SetInteractable(bool on) { interactable = on; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }
};

/// False when an enabled group above `o` (or on it) is not interactable.
bool GroupsAllowInteraction(const Object& o);

}  // namespace engine::widgets
