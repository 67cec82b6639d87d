#pragma once
// A scroll view: dragging moves its content, which glides on and springs back past the ends.
#include <glm/vec2.hpp>

#include "engine/scene/ref.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/rect_transform.h"

namespace engine::widgets {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    Ref<RectTransform> content;
    /// The visible window; this object's rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = false, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  ///< seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< speed left after one second of gliding

    static void Describe(engine::Type<ScrollRect>& t);

    glm::vec2 Velocity() const { return velocity_; }
    void SetNormalizedPosition(glm::vec2 p);
    void StopMovement() { velocity_ = glm::vec2(0); }

    void OnInitializePotentialDrag(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

private:
    void OnAfterFrame(float dt) override;
    RectTransform* View();
    /// How far the content must move back to sit inside the view, viewport units.
    glm::vec2 Offset(glm::vec2 delta);
    void SetContentPosition(glm::vec2 p);

    glm::vec2 velocity_{0}, startPointer_{0}, startContent_{0}, lastPosition_{0};
    bool dragging_ = false;
};

}  // namespace engine::widgets
