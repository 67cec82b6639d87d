#include "driver.h"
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

}  // namespace playtest
