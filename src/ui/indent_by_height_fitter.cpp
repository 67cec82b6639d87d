#include "ui/indent_by_height_fitter.h"

#include "engine/scene/object.h"

void IndentByHeightFitter::OnFrame(float) {
    auto* rt = object().Get<engine::widgets::RectTransform>();
    if (!rt) return;
    glm::vec2 size{0};
    if (object().Parent())
        if (auto* p = object().Parent()->Get<engine::widgets::RectTransform>()) {
            // Before the parent's first layout its size is not known: the rectangle keeps the scene's.
            if (!p->LaidOut()) return;
            size = p->Size();
        }
    const float w = size.x, h = size.y;
    const float inset = h + border;
    const bool left = m_Edge == Edge::Left;
    rt->anchorMin.x = rt->anchorMax.x = left ? 0.0f : 1.0f;
    rt->pivot.x = left ? 0.0f : 1.0f;
    rt->anchoredPosition.x = left ? inset : -inset;
    rt->sizeDelta.x = w - h;
}
