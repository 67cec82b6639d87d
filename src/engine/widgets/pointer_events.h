#pragma once
// Pointer notifications: a component implements the handlers it wants, and the widgets' system finds
// the first one up the hierarchy from what a finger hits, as a press bubbles up to its button.
#include <glm/vec2.hpp>

namespace engine {
class Object;
}

namespace engine::widgets {

struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0};       ///< pixels from the bottom left
    glm::vec2 delta{0};          ///< pixels since the last notification of this finger
    glm::vec2 pressPosition{0};  ///< where the finger went down
    Object* pressed = nullptr;   ///< the object that took the press (or would take the click)
    Object* dragged = nullptr;   ///< the object being dragged
    /// What the finger is over now (the topmost hit, before bubbling): a drop target, say.
    Object* current = nullptr;
    Object* hit = nullptr;  ///< the topmost hit when the finger went down
    bool dragging = false;
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& e) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& e) = 0;
};
/// A press that may become a drag (a scroll view stops its glide).
struct InitializePotentialDragHandler {
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEvent& e) = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& e) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& e) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& e) = 0;
};
struct DropHandler {
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEvent& e) = 0;
};

}  // namespace engine::widgets
