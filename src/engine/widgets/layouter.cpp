/*
 * Walks a canvas's tree from the top and gives each RectTransform its rectangle, its matrix to the
 * screen and the number of the pass. A parent is finished before its children: its rectangle is
 * stored, its layout group writes the children's placement, and only then are the children visited
 * and that placement read. An inactive or dying object is skipped with everything below it.
 */
#include "engine/widgets/layouter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/node_info.h"

namespace engine::widgets {

void Layouter::LayOut(Canvas& canvas, uint64_t pass) {
    const float scale = canvas.Scale();
    const glm::vec2 size = canvas.Size();
    const glm::mat4 toScreen = glm::scale(glm::mat4(1), glm::vec3(scale, scale, 1));
    const Rect rect{glm::vec2(0), size};
    Object& o = canvas.object();
    // The canvas covers the screen: its own rectangle is the screen's, from the bottom left.
    const NodeInfo& info = NodeOf(o);
    if (auto* rt = info.rect) {
        rt->rect_ = rect;
        rt->toScreen_ = toScreen;
        rt->canvasScale_ = scale;
        rt->parentSize_ = size;
        rt->laidOutFrame_ = pass;
        if (auto* g = info.layout; g && g->IsActiveAndEnabled()) g->Arrange(*rt);
    }
    // Runs even when the canvas has no RectTransform of its own.
    for (Object* c : o.Children()) Node(*c, rect, toScreen, scale, pass);
}

void Layouter::Node(Object& o, const Rect& parent, const glm::mat4& parentToScreen, float scale, uint64_t pass) {
    if (!o.ActiveSelf() || o.IsDestroying()) return;
    Transform& t = o.transform();
    glm::vec3 lp = t.LocalPosition();
    Rect rect;
    const NodeInfo& info = NodeOf(o);
    RectTransform* rt = info.rect;
    if (rt) {
        const glm::vec2 parentSize = parent.Size();
        rt->parentSize_ = parentSize;
        // The fitter must run before the rectangle is computed, because it changes the sizes that
        // computation reads.
        if (auto* fit = info.fitter; fit && fit->IsActiveAndEnabled()) {
            const LayoutSizes s = SizesOf(o);
            for (int axis = 0; axis < 2; ++axis) {
                const FitMode mode = axis == 0 ? fit->horizontalFit : fit->verticalFit;
                if (mode == FitMode::Unconstrained) continue;
                rt->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? s.min[axis] : s.preferred[axis]);
            }
        }
        // Someone moved the Transform since the last layout (a tween, a drag): that moves the anchored position.
        if (rt->hasWritten_ && (lp.x != rt->written_.x || lp.y != rt->written_.y))
            rt->anchoredPosition += glm::vec2(lp) - glm::vec2(rt->written_);
        const glm::vec2 a0 = parent.min + rt->anchorMin * parentSize;
        const glm::vec2 a1 = parent.min + rt->anchorMax * parentSize;
        // Stretched across a parent 400 wide, a sizeDelta of -20 gives 380. A negative result
        // becomes an empty rectangle.
        const glm::vec2 size = glm::max(a1 - a0 + rt->sizeDelta, glm::vec2(0));
        const glm::vec2 pivotAt = a0 + (a1 - a0) * rt->pivot + rt->anchoredPosition;
        // The rectangle is relative to the pivot, which is the object's local origin: width 100
        // with pivot 0.5 spans -50 to 50.
        rect = {-rt->pivot * size, (glm::vec2(1) - rt->pivot) * size};
        const glm::vec3 next(pivotAt, lp.z);
        if (next != lp) {
            t.SetLocalPosition(next);
            lp = next;
        }
        // Remembered so the next pass can tell a move made from outside from the position written
        // here.
        rt->written_ = next;
        rt->hasWritten_ = true;
    } else {
        // A plain object passes its parent's rectangle on, moved by its own placement.
        rect = {parent.min - glm::vec2(lp), parent.max - glm::vec2(lp)};
    }

    glm::mat4 m = parentToScreen;
    // Applies position, rotation and scale in that order, skipping those that would change
    // nothing.
    if (lp != glm::vec3(0)) m = glm::translate(m, lp);
    const glm::quat q = t.LocalRotation();
    if (q != glm::quat(1, 0, 0, 0)) m *= glm::mat4_cast(q);
    const glm::vec3 s = t.LocalScale();
    if (s != glm::vec3(1)) m = glm::scale(m, s);

    if (rt) {
        // Stored before Arrange, which reads this rectangle to place the children.
        rt->rect_ = rect;
        rt->toScreen_ = m;
        rt->canvasScale_ = scale;
        rt->laidOutFrame_ = pass;
        if (auto* g = info.layout; g && g->IsActiveAndEnabled()) g->Arrange(*rt);
    }
    for (Object* c : o.Children()) Node(*c, rect, m, scale, pass);
}

}  // namespace engine::widgets
