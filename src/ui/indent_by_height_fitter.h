#pragma once
// Places its rectangle an inset of the parent's height (plus `border`) in from one edge, with the
// parent's width less its height: a bar that leaves a square for an icon.
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/widgets/rect_transform.h"

class IndentByHeightFitter : public engine::Component {
public:
    enum class Edge { Left = 0, Right = 1 };
    Edge m_Edge = Edge::Left;
    float border = 0;  ///< canvas units

    static void Describe(engine::Type<IndentByHeightFitter>& t) {
        t.Field("edge", &IndentByHeightFitter::m_Edge);
        t.Field("border", &IndentByHeightFitter::border);
    }
    /// The left or the right edge of a rectangle, in its own units.
    static float IndentEdgeToRectEdge(Edge edge, const engine::widgets::Rect& r) {
        return edge == Edge::Left ? r.min.x : r.max.x;
    }

protected:
    void OnFrame(float dt) override;
};
