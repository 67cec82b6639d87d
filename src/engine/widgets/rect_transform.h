#pragma once
// Interface rectangles: anchors in the parent's rectangle, a pivot, a position from the anchors and a
// size beyond them, in canvas units (the 960x540 reference canvas, y up). The rectangle lives on the
// object's Transform: its local position is kept at the pivot, and a rotation or scale set there
// (a press dip, a panel growing in) turns or scales the rectangle and its children with it.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/type.h"

namespace engine::widgets {

class Canvas;

struct Rect {
    glm::vec2 min{0}, max{0};
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    Rect Intersect(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};  ///< units from the anchors to the pivot
    glm::vec2 sizeDelta{100, 100};  ///< units beyond the anchors' span

    static void Describe(engine::Type<RectTransform>& t);

    // ---- Read after the widgets' layout, which runs before pointers and before drawing ----
    /// The rectangle about its own pivot, canvas units.
    Rect LocalRect() const { return rect_; }
    glm::vec2 Size() const { return rect_.Size(); }
    /// Bounds in canvas units from the canvas's bottom left, and in screen pixels from the bottom left.
    Rect CanvasRect() const;
    Rect ScreenRect() const;
    /// From this rectangle's own units to screen pixels.
    const glm::mat4& LocalToScreen() const { return toScreen_; }
    glm::vec2 ScreenToLocal(glm::vec2 pixel) const;
    /// Pixels per canvas unit of the canvas it is on (1 before the first layout).
    float CanvasScale() const { return canvasScale_; }
    /// False until the layout has placed it once: its rectangle is not known yet.
    bool LaidOut() const { return laidOutFrame_ != 0; }
    Canvas* GetCanvas() const;

    /// Moves the pivot to a screen pixel by changing anchoredPosition (a dragged button).
    void SetScreenPosition(glm::vec2 pixel);
    /// Sets the size along x (0) or y (1), whatever the anchors' span.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Fills the parent: anchors 0..1, no size beyond them.
    void Stretch();
    /// Draws last among its siblings, so above them, and is hit first.
    void SetAsLastSibling();

private:
    friend class Layouter;
    Rect rect_;
    glm::mat4 toScreen_{1};
    glm::vec2 parentSize_{0};
    glm::vec3 written_{0};
    bool hasWritten_ = false;
    float canvasScale_ = 1;
    uint64_t laidOutFrame_ = 0;
};

}  // namespace engine::widgets
