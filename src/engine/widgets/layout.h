#pragma once
// Automatic layout: groups that place their children in a row, a column or a grid; an element that
// states a child's sizes; a fitter that sizes an object to its contents.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/widgets/rich_text.h"

namespace engine::widgets {

class RectTransform;

/// Sizes of one widget in a layout, units; negative for "not stated".
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    static void Describe(engine::Type<LayoutElement>& t);
};

class LayoutGroup : public Component {
public:
    glm::vec4 padding{0};  ///< left, right, top, bottom
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    static void Describe(engine::Type<LayoutGroup>& t);
    /// Places the children inside `self`, whose rectangle is already known.
    virtual void Arrange(RectTransform& self) = 0;
    /// The size the group would like for its children, units.
    virtual glm::vec2 Preferred() = 0;
};

/// A row (horizontal) or column.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    bool reverseArrangement = false;
    static void Describe(engine::Type<LinearLayout>& t);
    void Arrange(RectTransform& self) override;
    glm::vec2 Preferred() override;

protected:
    explicit LinearLayout(int axis) : axis_(axis) {}

private:
    int axis_;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
    static void Describe(engine::Type<HorizontalLayout>& t) { t.Base<LinearLayout>(); }
};
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
    static void Describe(engine::Type<VerticalLayout>& t) { t.Base<LinearLayout>(); }
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Cells of one size, filled row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    static void Describe(engine::Type<GridLayout>& t);
    void Arrange(RectTransform& self) override;
    glm::vec2 Preferred() override;

private:
    glm::ivec2 Cells(float width) const;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    static void Describe(engine::Type<ContentSizeFitter>& t);
};

/// Min, preferred and flexible sizes of an object in a layout (x, y each).
struct LayoutSizes {
    glm::vec2 min{0}, preferred{0}, flexible{0};
};
LayoutSizes SizesOf(Object& o);
/// Children that a group lays out: active, and not ignoring layout.
std::vector<Object*> LayoutChildren(Object& o);

}  // namespace engine::widgets
