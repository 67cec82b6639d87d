/*
 * Looks up an object's widget components once and serves the same entry while its life token,
 * component list and destroying marks stay as they were. Entries live in one map keyed by address,
 * which NodeOf fills and PruneNodes trims. The reference that NodeOf returns points into that map:
 * adding other objects leaves it valid, a rebuild for the same object overwrites it in place, and
 * pruning a dead object ends it.
 */
#include "engine/widgets/node_info.h"

#include <unordered_map>

#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/rect_transform.h"

namespace engine::widgets {
namespace {
std::unordered_map<const Object*, NodeInfo>& Nodes() {
    static std::unordered_map<const Object*, NodeInfo> nodes;
    return nodes;
}

bool Current(const NodeInfo& n, const Object& o) {
    // An address can be reused by a new object, so the life token is compared before the stored
    // component pointers.
    if (n.life.get() != o.Life().get()) return false;
    const auto& cs = o.Components();
    if (cs.size() != n.components.size()) return false;
    uint64_t destroying = 0;
    for (size_t i = 0; i < cs.size(); ++i) {
        if (cs[i].get() != n.components[i]) return false;
        // One bit per component among the first 64: components 0 and 2 being destroyed give 5.
        if (cs[i]->IsDestroying() && i < 64) destroying |= 1ull << i;
    }
    return destroying == n.destroying;
}
}  // namespace

const NodeInfo& NodeOf(const Object& o) {
    NodeInfo& n = Nodes()[&o];
    if (Current(n, o)) return n;
    n = NodeInfo{};
    n.life = o.Life();
    for (size_t i = 0; i < o.Components().size(); ++i) {
        Component* c = o.Components()[i].get();
        n.components.push_back(c);
        if (c->IsDestroying()) {
            if (i < 64) n.destroying |= 1ull << i;
            continue;
        }
        // Graphics and groups collect all their matches in component order; the other kinds keep
        // only the first.
        if (auto* r = dynamic_cast<RectTransform*>(c)) {
            if (!n.rect) n.rect = r;
        } else if (auto* g = dynamic_cast<Graphic*>(c)) {
            n.graphics.push_back(g);
        } else if (auto* cv = dynamic_cast<Canvas*>(c)) {
            if (!n.canvas) n.canvas = cv;
        } else if (auto* cg = dynamic_cast<CanvasGroup*>(c)) {
            n.groups.push_back(cg);
        } else if (auto* l = dynamic_cast<LayoutGroup*>(c)) {
            if (!n.layout) n.layout = l;
        } else if (auto* e = dynamic_cast<LayoutElement*>(c)) {
            if (!n.element) n.element = e;
        } else if (auto* f = dynamic_cast<ContentSizeFitter*>(c)) {
            if (!n.fitter) n.fitter = f;
        } else if (auto* m = dynamic_cast<RectMask*>(c)) {
            if (!n.mask) n.mask = m;
        }
    }
    return n;
}

void PruneNodes() {
    std::erase_if(Nodes(), [](const auto& kv) { return !kv.second.life || !kv.second.life->alive; });
}

}  // namespace engine::widgets
