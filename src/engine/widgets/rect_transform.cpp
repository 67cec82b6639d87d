/*
 * Answers questions about a laid-out rectangle in pixels or canvas units, and edits the fields
 * that the layout works from. The answers come from the rectangle, matrix and scale kept from the
 * last layout. SetSizeWithCurrentAnchors and Stretch change only the public fields, so those
 * answers stay old until the next pass, whereas SetScreenPosition also updates the transform and
 * matrix at once.
 */
#include "engine/widgets/rect_transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/codec.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"

namespace engine::widgets {

// Rectangles that do not meet give an empty one instead of a negative size: 0 to 10 with 20 to 30
// gives 20 to 20.
Rect Rect::Intersect(const Rect& o) const {
    Rect r{glm::max(min, o.min), glm::min(max, o.max)};
    r.max = glm::max(r.max, r.min);
    return r;
}

void RectTransform::Describe(engine::Type<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin);
    t.Field("anchorMax", &RectTransform::anchorMax);
    t.Field("pivot", &RectTransform::pivot);
    t.Field("anchoredPosition", &RectTransform::anchoredPosition);
    t.Field("sizeDelta", &RectTransform::sizeDelta);
    // Shorthands: `anchors: [x, y]` sets both anchors to one point, `stretch: true` fills the parent.
    t.Custom("anchors", [](RectTransform& r, const YAML::Node& n, LoadContext& ctx) {
        glm::vec2 a;
        ReadValue(n, a, ctx);
        r.anchorMin = r.anchorMax = a;
    });
    t.Custom("stretch", [](RectTransform& r, const YAML::Node& n, LoadContext& ctx) {
        bool on = false;
        ReadValue(n, on, ctx);
        // A false value leaves the anchors and sizes as they are.
        if (on) r.Stretch();
    });
    t.Operation("SetAsLastSibling", &RectTransform::SetAsLastSibling);
    t.Custom("size", [](RectTransform& r, const YAML::Node& n, LoadContext& ctx) { ReadValue(n, r.sizeDelta, ctx); });
    t.Custom("position",
             [](RectTransform& r, const YAML::Node& n, LoadContext& ctx) { ReadValue(n, r.anchoredPosition, ctx); });
}

// Takes all four corners through the matrix, since a rotation can make any of them the outermost.
// The result is the upright box around the turned rectangle.
Rect RectTransform::ScreenRect() const {
    const glm::vec2 corners[4] = {rect_.min, {rect_.max.x, rect_.min.y}, rect_.max, {rect_.min.x, rect_.max.y}};
    Rect r{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (auto c : corners) {
        const glm::vec2 p = glm::vec2(toScreen_ * glm::vec4(c, 0, 1));
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

Rect RectTransform::CanvasRect() const {
    Rect r = ScreenRect();
    return {r.min / canvasScale_, r.max / canvasScale_};
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 pixel) const {
    return glm::vec2(glm::inverse(toScreen_) * glm::vec4(pixel, 0, 1));
}

Canvas* RectTransform::GetCanvas() const { return object().GetInParent<Canvas>(); }

namespace {
glm::mat4 LocalMatrix(const Transform& t) {
    glm::mat4 m = glm::translate(glm::mat4(1), t.LocalPosition());
    m *= glm::mat4_cast(t.LocalRotation());
    return glm::scale(m, t.LocalScale());
}
}  // namespace

void RectTransform::SetScreenPosition(glm::vec2 pixel) {
    Transform& t = transform();
    // The stored matrix is the parent's times the local one, so removing the local part leaves the
    // parent's.
    const glm::mat4 parentToScreen = toScreen_ * glm::inverse(LocalMatrix(t));
    const glm::vec2 wanted = glm::vec2(glm::inverse(parentToScreen) * glm::vec4(pixel, 0, 1));
    const glm::vec3 lp = t.LocalPosition();
    // The shift is added to the anchored position, so anchors and pivot keep their values.
    anchoredPosition += wanted - glm::vec2(lp);
    const glm::vec3 next(wanted, lp.z);
    t.SetLocalPosition(next);
    written_ = next;
    hasWritten_ = true;
    toScreen_ = parentToScreen * LocalMatrix(t);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    // Size is the anchors' span plus sizeDelta. With anchors 0 and 1 in a parent 300 wide, a size
    // of 200 stores -100.
    sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parentSize_[axis];
}

void RectTransform::SetAsLastSibling() {
    Object* parent = object().Parent();
    if (!parent || parent->Children().back() == &object()) return;
    // Objects keep their children in the order they were given them: leave the parent and come back.
    object().SetParent(nullptr, false);
    object().SetParent(parent, false);
}

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0);
    anchorMax = glm::vec2(1);
    sizeDelta = glm::vec2(0);
    anchoredPosition = glm::vec2(0);
}

}  // namespace engine::widgets
