/*
 * Moves a content rectangle inside a view in answer to drags, glides and jumps. Drag events place
 * the content from positions recorded when the drag began, while the after-frame step estimates
 * velocity during the drag and spends it on gliding or springing back afterwards. Both ask Offset
 * how far the content strays from its limits, and SetContentPosition makes the write, so a
 * disabled axis keeps its coordinate.
 */
#include "engine/widgets/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/codec.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/widgets/node_info.h"

namespace engine::widgets {

void ScrollRect::Describe(engine::Type<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content);
    t.Field("viewport", &ScrollRect::viewport);
    t.Field("horizontal", &ScrollRect::horizontal);
    t.Field("vertical", &ScrollRect::vertical);
    t.Field("movementType", &ScrollRect::movementType);
    t.Field("elasticity", &ScrollRect::elasticity);
    t.Field("inertia", &ScrollRect::inertia);
    t.Field("decelerationRate", &ScrollRect::decelerationRate);
    t.Operation("StopMovement", &ScrollRect::StopMovement);
}

// May yield null when neither rectangle exists, so callers check the result before using it.
RectTransform* ScrollRect::View() {
    if (RectTransform* v = viewport.Get()) return v;
    return NodeOf(object()).rect;
}

namespace {
/// The content's rectangle in the view's own units; the content is a child of the view.
Rect ContentBounds(const RectTransform& c, const RectTransform& view, glm::vec2 delta) {
    const Rect v = view.LocalRect();
    const glm::vec2 a0 = v.min + c.anchorMin * v.Size(), a1 = v.min + c.anchorMax * v.Size();
    // The pivot rests at the same fraction between the two anchor points, shifted by the anchored
    // position; delta lets callers test a move before making it.
    const glm::vec2 pivotAt = a0 + (a1 - a0) * c.pivot + c.anchoredPosition + delta;
    const glm::vec2 size = c.Size();
    return {pivotAt - c.pivot * size, pivotAt + (glm::vec2(1) - c.pivot) * size};
}

// Turns an overshoot into a damped one that grows ever more slowly and stays below viewSize. With
// a view of 100, pulling 50 too far shows about 21.6, since 1 - 1/1.275 is 0.216.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) with a polynomial, so the spring decays smoothly at uneven frame times.
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or passed the target from its starting side; landing exactly on
    // it stops the spring from oscillating.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
}  // namespace

// A disabled axis yields 0, and so does content that already covers the view.
glm::vec2 ScrollRect::Offset(glm::vec2 delta) {
    glm::vec2 offset(0);
    RectTransform* c = content.Get();
    RectTransform* view = View();
    if (!c || !view || movementType == MovementType::Unrestricted) return offset;
    const Rect b = ContentBounds(*c, *view, delta), v = view->LocalRect();
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        // For a view spanning 0 to 100 and content 40 high with its top at 70, the vertical offset
        // is +30.
        if (b.Size()[a] <= v.Size()[a]) {
            // Shorter than the view: it rests at the left, or at the top.
            offset[a] = a == 0 ? v.min.x - b.min.x : v.max.y - b.max.y;
        } else if (b.min[a] > v.min[a]) {
            // Content longer than the view can leave a gap at one end at most, so one correction
            // per axis is enough.
            offset[a] = v.min[a] - b.min[a];
        } else if (b.max[a] < v.max[a]) {
            offset[a] = v.max[a] - b.max[a];
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) p.x = c->anchoredPosition.x;
    if (!vertical) p.y = c->anchoredPosition.y;
    c->anchoredPosition = p;
}

// Cancels any glide before a drag starts.
void ScrollRect::OnInitializePotentialDrag(const PointerEvent&) { velocity_ = glm::vec2(0); }

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    RectTransform* view = View();
    if (!content || !view) return;
    dragging_ = true;
    // From where the finger went down, so the content stays under it once the drag threshold is passed.
    startPointer_ = view->ScreenToLocal(e.pressPosition);
    startContent_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    RectTransform* view = View();
    if (!dragging_ || !content || !view) return;
    // Measured from the start of the drag rather than from the previous event, so damping applied
    // earlier does not accumulate.
    glm::vec2 pos = startContent_ + (view->ScreenToLocal(e.position) - startPointer_);
    // Offset expects a move relative to the current position, not an absolute one.
    const glm::vec2 offset = Offset(pos - content->anchoredPosition);
    pos += offset;
    // The position is already pulled back to the limit here; subtracting the damped overshoot lets
    // it stick out again by less than the pointer asked for.
    if (movementType == MovementType::Elastic) {
        const glm::vec2 viewSize = view->Size();
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) pos[a] -= RubberDelta(offset[a], viewSize[a]);
    }
    SetContentPosition(pos);
}

// Velocity is kept, so OnAfterFrame can carry the content on from it.
void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::OnAfterFrame(float) {
    RectTransform* c = content.Get();
    if (!c) return;
    // Scrolling answers the finger in real time, also while the game stands still behind a dialog.
    const float dt = Time::UnscaledDeltaTime();
    // Also guards the division by dt below.
    if (dt <= 0) return;
    const glm::vec2 offset = Offset(glm::vec2(0));
    if (!dragging_ && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
        glm::vec2 pos = c->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                // The target is the resting place at the limit, and the spring starts from the
                // current glide speed, so passing an end causes no jolt.
                pos[a] = SmoothDamp(pos[a], pos[a] + offset[a], speed, elasticity, dt);
                velocity_[a] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, half
                // a second leaves about 37% of the speed.
                velocity_[a] *= std::pow(decelerationRate, dt);
                // The decay alone would never reach zero, so speeds under one unit per second are
                // cut off.
                if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                pos[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        // Corrects the new position before it is written, so the content does not show past an
        // end.
        if (movementType == MovementType::Clamped) pos += Offset(pos - c->anchoredPosition);
        SetContentPosition(pos);
    }
    if (dragging_ && inertia) {
        const glm::vec2 now = (c->anchoredPosition - lastPosition_) / dt;
        // Blends in a share of this frame's speed, 20% at dt 0.02 and all of it from 0.1 up, which
        // smooths out jerky pointer movement.
        velocity_ = glm::mix(velocity_, now, std::min(dt * 10, 1.0f));
    }
    // Updated while idle too, so the first speed sample of a drag does not include older movement.
    lastPosition_ = c->anchoredPosition;
}

// Places the content by fractions: 0 aligns the left or bottom edges, 1 the right or top ones.
// Values outside that range are not clamped here.
void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
    RectTransform* c = content.Get();
    RectTransform* view = View();
    if (!c || !view) return;
    const Rect b = ContentBounds(*c, *view, glm::vec2(0)), v = view->LocalRect();
    glm::vec2 pos = c->anchoredPosition;
    for (int a = 0; a < 2; ++a) {
        const float room = b.Size()[a] - v.Size()[a];
        if (room <= 0) continue;
        // With a view from 0 to 100, content 300 long and p at 1, room is 200 and the minimum goes
        // to -200, so the far edge lands on 100.
        const float wantedMin = v.min[a] - p[a] * room;
        pos[a] += wantedMin - b.min[a];
    }
    SetContentPosition(pos);
    velocity_ = glm::vec2(0);
}

}  // namespace engine::widgets
