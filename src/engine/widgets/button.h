#pragma once
// Buttons: a press that tints the target graphic and dips the button, and a click that calls what
// content bound to `onClick` and then the code listeners of `clicked`.
#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/scene/binding.h"
#include "engine/scene/ref.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_events.h"

namespace engine::widgets {

enum class Transition { None, ColorTint };

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;  ///< real seconds
    static void Describe(engine::Type<ColorBlock>& t);
};

/// What every pressable widget shares: interactable, a target graphic and the pressed look.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    bool interactable = true;
    /// The graphic tinted by the transition; the first graphic on this object when unset.
    Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    /// The button shrinks to `dipScale` of its size while pressed.
    bool dip = true;
    float dipScale = 0.92f;

    static void Describe(engine::Type<Selectable>& t);

    void SetInteractable(bool on) { interactable = on; }
    /// Interactable itself, and no canvas group above forbids it.
    bool IsInteractable() const;
    bool IsPressed() const { return down_ && inside_; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame(float dt) override;
    void Refresh(bool instant);

private:
    void SetDipped(bool dipped);
    bool down_ = false, inside_ = false, dipped_ = false;
    int shown_ = -1;  // the look last applied: 0 normal, 1 highlighted, 2 pressed, 3 disabled
    glm::vec3 restScale_{1}, dippedScale_{1};
};

class Button : public Selectable, public PointerClickHandler {
public:
    Binding onClick;
    /// For code: raised after the bound calls.
    Event<> clicked;

    static void Describe(engine::Type<Button>& t);

    /// Clicks as a finger would, when active and interactable.
    void Press();
    void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace engine::widgets
