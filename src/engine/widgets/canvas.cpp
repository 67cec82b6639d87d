/*
 * Works out how many pixels one canvas unit covers and keeps the list of enabled canvases. Scale
 * climbs to the outermost canvas and lets that one's settings decide through ScaleFor; Size
 * divides the screen by the result. The list follows OnEnable and OnDisable, and holds plain
 * pointers it does not own.
 */
#include "engine/widgets/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"
#include "engine/scene/codec.h"
#include "engine/scene/object.h"
#include "engine/widgets/node_info.h"

namespace engine::widgets {
namespace {
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> all;
    return all;
}
}  // namespace

void Canvas::Describe(engine::Type<Canvas>& t) {
    t.Field("sortOrder", &Canvas::sortOrder);
    t.Field("overrideSorting", &Canvas::overrideSorting);
    t.Field("scaleMode", &Canvas::scaleMode);
    t.Field("referenceResolution", &Canvas::referenceResolution);
    t.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.Field("scaleFactor", &Canvas::scaleFactor);
}

float Canvas::ScaleFor(glm::vec2 screen) const {
    // Size divides by this, so a zero or negative factor is raised to a small positive one.
    if (scaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    if (scaleMode == ScaleMode::Expand)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // On a 1920x540 screen with the 960x540 reference, w is 1 and h is 0; a match of 0.5 gives
    // 2^0.5, about 1.41 pixels per unit.
    return std::exp2(w + (h - w) * m);
}

float Canvas::Scale() const {
    // A canvas inside another takes the scale of the one it is drawn on.
    for (Object* p = object().Parent(); p; p = p->Parent())
        if (auto* c = NodeOf(*p).canvas) return c->Scale();
    return ScaleFor({float(render::Screen::Width()), float(render::Screen::Height())});
}

glm::vec2 Canvas::Size() const {
    return glm::vec2(float(render::Screen::Width()), float(render::Screen::Height())) / Scale();
}

bool Canvas::IsRoot() const {
    if (overrideSorting) return true;
    for (Object* p = object().Parent(); p; p = p->Parent())
        if (NodeOf(*p).canvas) return false;
    return true;
}

// This is the live list: enabling or disabling a canvas while looping over it can invalidate the
// iterators.
const std::vector<Canvas*>& Canvas::All() { return EnabledCanvases(); }

void Canvas::OnEnable() { EnabledCanvases().push_back(this); }
void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

}  // namespace engine::widgets
