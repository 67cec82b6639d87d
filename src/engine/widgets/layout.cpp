/*
 * Measures widgets and places the children of rows, columns and grids. SizesOf gathers what one
 * object asks for, and a nested group answers through its own Preferred, so measuring runs down
 * the tree. Arrange then writes each child's anchors, sizeDelta and anchoredPosition, from which
 * the layouter later computes the child's rectangle. Both steps take their children from
 * LayoutChildren, so they agree on who takes part. Padding is stored as left, right, top, bottom,
 * while rectangles have y pointing up.
 */
#include "engine/widgets/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/codec.h"
#include "engine/scene/object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/node_info.h"
#include "engine/widgets/rect_transform.h"

namespace engine::widgets {

void LayoutElement::Describe(engine::Type<LayoutElement>& t) {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    t.Field("minWidth", &LayoutElement::minWidth);
    t.Field("minHeight", &LayoutElement::minHeight);
    t.Field("preferredWidth", &LayoutElement::preferredWidth);
    t.Field("preferredHeight", &LayoutElement::preferredHeight);
    t.Field("flexibleWidth", &LayoutElement::flexibleWidth);
    t.Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

void LayoutGroup::Describe(engine::Type<LayoutGroup>& t) {
    t.Field("padding", &LayoutGroup::padding);
    t.Field("childAlignment", &LayoutGroup::childAlignment);
}

void LinearLayout::Describe(engine::Type<LinearLayout>& t) {
    t.Base<LayoutGroup>();
    t.Field("spacing", &LinearLayout::spacing);
    t.Field("childControlWidth", &LinearLayout::childControlWidth);
    t.Field("childControlHeight", &LinearLayout::childControlHeight);
    t.Field("childForceExpandWidth", &LinearLayout::childForceExpandWidth);
    t.Field("childForceExpandHeight", &LinearLayout::childForceExpandHeight);
    t.Field("reverseArrangement", &LinearLayout::reverseArrangement);
}

void GridLayout::Describe(engine::Type<GridLayout>& t) {
    t.Base<LayoutGroup>();
    t.Field("cellSize", &GridLayout::cellSize);
    t.Field("spacing", &GridLayout::spacing);
    t.Field("constraint", &GridLayout::constraint);
    t.Field("constraintCount", &GridLayout::constraintCount);
}

void ContentSizeFitter::Describe(engine::Type<ContentSizeFitter>& t) {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
    t.Field("verticalFit", &ContentSizeFitter::verticalFit);
}

// Keeps the order of the children. Only objects with a RectTransform get through, which is why the
// groups use a child's rect without checking it.
std::vector<Object*> LayoutChildren(Object& o) {
    std::vector<Object*> out;
    for (Object* c : o.Children()) {
        const NodeInfo& n = NodeOf(*c);
        if (!c->ActiveSelf() || c->IsDestroying() || !n.rect) continue;
        // A disabled LayoutElement has no say, so its ignoreLayout is not honoured.
        if (auto* le = n.element; le && le->Enabled() && le->ignoreLayout) continue;
        out.push_back(c);
    }
    return out;
}

namespace {
/// The size a child has now, along one axis, when the group does not control it.
float CurrentSize(const RectTransform& rt, int axis) {
    // When the anchors meet, sizeDelta is the whole size and already holds a value set since the
    // last layout. Stretched anchors make it only a difference from the parent, so the laid-out
    // size is used.
    if (rt.anchorMin[axis] == rt.anchorMax[axis]) return rt.sizeDelta[axis];
    return rt.Size()[axis];
}
}  // namespace

LayoutSizes SizesOf(Object& o) {
    LayoutSizes s;
    bool stated[2] = {false, false};
    const NodeInfo& n = NodeOf(o);
    if (auto* g = n.layout; g && g->Enabled()) {
        // A group's wish serves as its minimum too, so a parent that controls its size does not
        // squeeze it below its contents unless a LayoutElement states a smaller minimum.
        s.preferred = s.min = g->Preferred();
        stated[0] = stated[1] = true;
    } else {
        auto* rt = n.rect;
        for (Graphic* gr : n.graphics) {
            if (!gr->Enabled()) continue;
            // Passes the width the object has now, since the height of wrapped text depends on it.
            const glm::vec2 p = gr->PreferredSize(rt ? rt->Size().x : 0);
            for (int a = 0; a < 2; ++a)
                if (p[a] >= 0) {
                    // Several graphics on one object share its rectangle, so the largest wish on
                    // each axis wins.
                    s.preferred[a] = std::max(stated[a] ? s.preferred[a] : 0.0f, p[a]);
                    stated[a] = true;
                }
        }
    }
    if (auto* le = n.element; le && le->Enabled()) {
        const float mins[2] = {le->minWidth, le->minHeight};
        const float prefs[2] = {le->preferredWidth, le->preferredHeight};
        const float flex[2] = {le->flexibleWidth, le->flexibleHeight};
        for (int a = 0; a < 2; ++a) {
            // Stated values replace the measured ones axis by axis. Zero counts as stated; only a
            // negative value leaves the measurement in place.
            if (mins[a] >= 0) s.min[a] = mins[a];
            if (prefs[a] >= 0) s.preferred[a] = prefs[a];
            if (flex[a] >= 0) s.flexible[a] = flex[a];
        }
    }
    // A minimum of 80 with a preferred size of 50 gives a preferred size of 80.
    s.preferred = glm::max(s.preferred, s.min);
    return s;
}

// Adds sizes up along the group's axis and takes the largest across it. In a row, three children
// 40 wide with spacing 10 need 120 + 20 = 140, plus padding.
glm::vec2 LinearLayout::Preferred() {
    const int a = axis_, c = 1 - axis_;
    const bool control[2] = {childControlWidth, childControlHeight};
    glm::vec2 out(0);
    auto children = LayoutChildren(object());
    for (Object* child : children) {
        const LayoutSizes s = SizesOf(*child);
        auto* rt = NodeOf(*child).rect;
        const float main = control[a] ? s.preferred[a] : CurrentSize(*rt, a);
        const float cross = control[c] ? s.preferred[c] : CurrentSize(*rt, c);
        out[a] += main;
        out[c] = std::max(out[c], cross);
    }
    if (!children.empty()) out[a] += spacing * float(children.size() - 1);
    out += glm::vec2(padding.x + padding.y, padding.z + padding.w);
    return out;
}

void LinearLayout::Arrange(RectTransform& self) {
    const int a = axis_, c = 1 - axis_;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const Rect r = self.LocalRect();
    // The bottom padding is added to min.y and the top padding taken from max.y because y points
    // up.
    const Rect inner{{r.min.x + padding.x, r.min.y + padding.w}, {r.max.x - padding.y, r.max.y - padding.z}};
    const glm::vec2 innerSize = glm::max(inner.Size(), glm::vec2(0));
    auto children = LayoutChildren(object());
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    // Leaving here also keeps the unsigned count below from wrapping when 1 is subtracted.
    if (children.empty()) return;

    struct Entry {
        RectTransform* rt;
        glm::vec2 size;
        // slot is the room reserved along the axis; size is what the child itself takes up and may
        // be smaller.
        float flex, slot;
    };
    std::vector<Entry> entries;
    float total = spacing * float(children.size() - 1), flexSum = 0;
    for (Object* child : children) {
        const LayoutSizes s = SizesOf(*child);
        auto* rt = NodeOf(*child).rect;
        Entry e{rt, {0, 0}, 0, 0};
        e.size[a] = control[a] ? s.preferred[a] : CurrentSize(*rt, a);
        // Across the axis a controlled child fills the group when expanding, or else gets its
        // preferred size cut to the room but not below its minimum. Raising the upper bound to the
        // minimum keeps the clamp's range valid when the group is narrower than that.
        if (control[c])
            e.size[c] =
                expand[c] ? innerSize[c] : std::clamp(s.preferred[c], s.min[c], std::max(innerSize[c], s.min[c]));
        else
            e.size[c] = CurrentSize(*rt, c);
        // Forced expansion gives each child a weight of at least 1; a larger flexible size still
        // counts in full.
        e.flex = std::max(s.flexible[a], expand[a] ? 1.0f : 0.0f);
        flexSum += e.flex;
        total += e.size[a];
        e.slot = e.size[a];
        entries.push_back(e);
    }
    float extra = innerSize[a] - total;
    // Spare room is shared by weight: 100 units over weights 1 and 3 give 25 and 75. A child whose
    // size is not controlled keeps it inside the larger slot. When room is short nothing shrinks,
    // and the children run past the end.
    if (extra > 0 && flexSum > 0) {
        for (auto& e : entries) {
            e.slot += extra * e.flex / flexSum;
            if (control[a]) e.size[a] = e.slot;
        }
        // The slots have used up the spare room, so the cursor must start at the edge.
        extra = 0;
    }
    // Reads the anchor as a three by three table, row by row: value 5 gives column 2 and row 1,
    // which is the right edge at middle height.
    const int column = int(childAlignment) % 3, row = int(childAlignment) / 3;
    // Fractions from the start of each axis: x from the left, y from the top.
    const float alignX = float(column) * 0.5f, alignY = float(row) * 0.5f;
    const float mainAlign = a == 0 ? alignX : alignY;
    const float crossAlign = c == 0 ? alignX : alignY;
    float cursor = std::max(extra, 0.0f) * mainAlign;
    for (auto& e : entries) {
        // Offsets from the inner rectangle's top left, growing right and down.
        glm::vec2 offset(0);
        offset[a] = cursor + (e.slot - e.size[a]) * mainAlign;
        // Goes negative for a child larger than the group: 140 in 100, centred, starts at -20 and
        // sticks out equally on both sides.
        offset[c] = (innerSize[c] - e.size[c]) * crossAlign;
        cursor += e.slot + spacing;
        RectTransform& rt = *e.rt;
        // Pinning both anchors to the parent's top left makes sizeDelta the full size and
        // anchoredPosition an offset from that corner.
        rt.anchorMin = rt.anchorMax = {0, 1};
        rt.sizeDelta = e.size;
        const glm::vec2 topLeft(inner.min.x + offset.x, inner.max.y - offset.y);
        // pivot.y counts from the bottom, so the pivot lies (1 - pivot.y) of the height below the
        // top edge.
        const glm::vec2 pivotAt(topLeft.x + rt.pivot.x * e.size.x, topLeft.y - (1 - rt.pivot.y) * e.size.y);
        rt.anchoredPosition = pivotAt - glm::vec2(r.min.x, r.max.y);
    }
}

// Finds columns and rows for the current children. Columns are at least 1, so callers can divide
// by them; with no children there are 0 rows.
glm::ivec2 GridLayout::Cells(float width) const {
    const int n = int(LayoutChildren(object()).size());
    int cols = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
    } else if (constraint == GridConstraint::FixedRowCount) {
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        cols = std::max(1, (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount));
    } else {
        const float inner = width - padding.x - padding.y;
        // The last cell needs no spacing after it, so one spacing is added to the width: 320 with
        // cells of 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps an exact fit
        // from rounding down to 2.
        cols = std::max(1, int(std::floor((inner + spacing.x + 1e-3f) / (cellSize.x + spacing.x))));
    }
    // Columns beyond the number of children would stay empty and throw off the alignment of the
    // block.
    cols = std::max(1, std::min(cols, std::max(n, 1)));
    const int rows = (n + cols - 1) / cols;
    return {cols, rows};
}

glm::vec2 GridLayout::Preferred() {
    auto* rt = NodeOf(object()).rect;
    // With the Flexible constraint the wish depends on the width the grid has now, since that
    // decides where rows break.
    const glm::ivec2 cells = Cells(rt ? rt->Size().x : 0);
    const glm::vec2 c(cells);
    return {padding.x + padding.y + c.x * cellSize.x + std::max(0.0f, c.x - 1) * spacing.x,
            padding.z + padding.w + c.y * cellSize.y + std::max(0.0f, c.y - 1) * spacing.y};
}

void GridLayout::Arrange(RectTransform& self) {
    const Rect r = self.LocalRect();
    auto children = LayoutChildren(object());
    const glm::ivec2 cells = Cells(r.Size().x);
    const glm::vec2 block(float(cells.x) * cellSize.x + float(std::max(0, cells.x - 1)) * spacing.x,
                          float(cells.y) * cellSize.y + float(std::max(0, cells.y - 1)) * spacing.y);
    const glm::vec2 inner(r.Size().x - padding.x - padding.y, r.Size().y - padding.z - padding.w);
    const int column = int(childAlignment) % 3, row = int(childAlignment) / 3;
    // Aligns the block of cells as a whole, so a last row that is not full still starts at the
    // block's left edge. A block larger than the room starts at the padding.
    const glm::vec2 start(padding.x + std::max(0.0f, inner.x - block.x) * float(column) * 0.5f,
                          padding.z + std::max(0.0f, inner.y - block.y) * float(row) * 0.5f);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& rt = *NodeOf(*children[i]).rect;
        // With 3 columns, child 4 lands in column 1 of row 1, counting from zero.
        const int cx = int(i) % cells.x, cy = int(i) / cells.x;
        const glm::vec2 offset = start + glm::vec2(cx, cy) * (cellSize + spacing);
        rt.anchorMin = rt.anchorMax = {0, 1};
        rt.sizeDelta = cellSize;
        const glm::vec2 topLeft(r.min.x + offset.x, r.max.y - offset.y);
        const glm::vec2 pivotAt(topLeft.x + rt.pivot.x * cellSize.x, topLeft.y - (1 - rt.pivot.y) * cellSize.y);
        rt.anchoredPosition = pivotAt - glm::vec2(r.min.x, r.max.y);
    }
}

}  // namespace engine::widgets
