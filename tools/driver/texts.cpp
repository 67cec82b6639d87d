#include "driver/driver.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_system.h"

namespace playtest {

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> out;
    auto* widgets = engine::widgets::WidgetSystem::Current();
    if (!widgets) return out;
    for (auto& label : widgets->VisibleLabels()) {
        VisibleText t;
        t.text = label.text;
        t.center = label.rect.Center();
        // A label can be tapped when a press on its centre reaches it or the button it stands on.
        engine::Object* hit = widgets->TopmostAt(t.center);
        for (engine::Object* o = label.object; o && hit; o = o->Parent())
            if (o == hit) t.hittable = true;
        for (engine::Object* o = hit; o && !t.hittable; o = o->Parent())
            if (o == label.object) t.hittable = true;
        out.push_back(t);
    }
    return out;
}

namespace {
bool Related(engine::Object* a, engine::Object* b) {
    for (engine::Object* o = a; o; o = o->Parent())
        if (o == b) return true;
    for (engine::Object* o = b; o; o = o->Parent())
        if (o == a) return true;
    return false;
}

void FindActive(engine::Object& o, const std::string& name, std::vector<engine::Object*>& out) {
    if (!o.ActiveInHierarchy()) return;
    if (o.Name() == name) out.push_back(&o);
    for (engine::Object* c : o.Children()) FindActive(*c, name, out);
}

/// Where a tap reaches this object, if one can.
bool Reach(engine::Object* target, glm::vec2& where) {
    auto* widgets = engine::widgets::WidgetSystem::Current();
    if (auto* rect = target->Get<engine::widgets::RectTransform>(); rect && widgets) {
        where = rect->ScreenRect().Center();
        engine::Object* hit = widgets->TopmostAt(where);
        return hit && Related(hit, target);
    }
    // A solid thing in the world, reached by a ray from the main camera as the map's input casts it;
    // nothing of the interface may stand over that point.
    auto* collider = target->GetInChildren<engine::Collider>();
    engine::render::Camera* camera = engine::render::Camera::Main();
    if (!collider || !camera) return false;
    const glm::vec3 screen = camera->WorldToScreenPoint(collider->transform().Position());
    if (screen.z <= 0) return false;
    where = {screen.x, screen.y};
    if (widgets && widgets->TopmostAt(where)) return false;
    const auto ray = camera->ScreenPointToRay(where);
    engine::RaycastHit hit;
    return engine::Physics::Raycast(ray.origin, ray.direction, 1000, ~0u, hit, true) && hit.object() &&
           Related(hit.object(), target);
}
}  // namespace

bool ObjectTarget(const std::string& name, glm::vec2& where) {
    // Of the objects so named, the first that a tap reaches (a dialog's "Main" over a panel's).
    std::vector<engine::Object*> named;
    for (engine::Scene* s : engine::World::Current().LoadedScenes())
        for (engine::Object* r : s->Roots()) FindActive(*r, name, named);
    for (engine::Object* target : named)
        if (Reach(target, where)) return true;
    return false;
}

}  // namespace playtest
