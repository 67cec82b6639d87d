/*
 * Checks the geometry of widgets in numbers: the canvas scale for a screen size, rectangles placed
 * from anchors and pivots, and the groups and fitters that place or size them. Apart from the
 * scaler, which is called directly, a test changes fields and then needs a Step before it reads
 * rectangles, since layout is worked out in the frame. CanvasRect answers in canvas units and
 * ScreenRect in pixels; y grows upwards in both, so a top edge is max.y.
 */
#include <gtest/gtest.h>

#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/rect_transform.h"
#include "widgets_fixture.h"

using namespace engine::widgets;

// One screen size in pixels, the blend between matching width (0) and height (1), and the scale
// expected from them.
struct ScaleCase {
    int width, height;
    float match, scale;
};

// With a reference of 960x540, a 1440x1080 screen is 1.5 times as wide and 2 times as high. Match
// 0 gives 1.5, match 1 gives 2, and 0.5 gives their geometric mean, sqrt(1.5 * 2) = 1.7320508,
// where a plain average would give 1.75.
TEST(WidgetsCanvas, ScalerBlendsWidthAndHeightInLogSpace) {
    Canvas c;
    for (const ScaleCase& k :
         {ScaleCase{1920, 1080, 0.5f, 2}, ScaleCase{1440, 1080, 0, 1.5f}, ScaleCase{1440, 1080, 1, 2},
          ScaleCase{1440, 1080, 0.5f, 1.7320508f}, ScaleCase{2520, 1080, 0, 2.625f}, ScaleCase{960, 540, 0.3f, 1}}) {
        c.matchWidthOrHeight = k.match;
        EXPECT_NEAR(c.ScaleFor({float(k.width), float(k.height)}), k.scale, 1e-4f) << k.width << "x" << k.height;
    }
    // Expand: the whole 960x540 stays on screen at 4:3 and at 21:9.
    c.scaleMode = ScaleMode::Expand;
    // Expand takes the smaller of the two ratios: 1680x720 has 1.75 and 1.3333, so 1.3333. The
    // match column is not applied in this loop; the canvas keeps the 0.3 of the last case above,
    // which must not matter.
    for (const ScaleCase& k : {ScaleCase{960, 720, 0, 1}, ScaleCase{1680, 720, 0, 1.3333333f},
                               ScaleCase{1920, 1080, 0, 2}, ScaleCase{480, 540, 0, 0.5f}})
        EXPECT_NEAR(c.ScaleFor({float(k.width), float(k.height)}), k.scale, 1e-4f) << k.width << "x" << k.height;
    c.scaleMode = ScaleMode::ConstantPixelSize;
    c.scaleFactor = 3;
    // A constant pixel size ignores the screen, so even 100x100 gives the factor itself.
    EXPECT_FLOAT_EQ(c.ScaleFor({100, 100}), 3);
}

// Matching the height makes the scale 1080 / 540 = 2 at every width, so the canvas is half the
// pixel width in units: 1440 gives 720.
struct AspectCase {
    int width;          // the height is 1080 in each
    float canvasWidth;  // units, with the canvas matching the height
};

// GoogleTest finds this by argument-dependent lookup and prints the case with it, so it has to
// stay in the namespace of AspectCase.
void PrintTo(const AspectCase& c, std::ostream* os) { *os << c.width << "x1080"; }

class AnchorsAtEveryAspect : public WidgetTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(AnchorsAtEveryAspect, PlaceRectanglesFromTheirAnchorsAndPivot) {
    // Set before Load, which already runs a frame and so lays the scene out; it replaces the
    // 1920x1080 from SetUp.
    engine::render::Screen::SetSize(GetParam().width, 1080);
    Load("board");
    const float w = GetParam().canvasWidth;
    auto rect = [&](const char* path) { return Find(path)->Get<RectTransform>()->CanvasRect(); };
    EXPECT_NEAR(Find("Canvas")->Get<Canvas>()->Size().x, w, 1e-3f);
    // Pinned to the top right corner, 10 units in.
    const Rect corner = rect("Canvas/Corner");
    // On the 720 unit canvas the corner spans 610 to 710 across; upwards it ends 10 short of the
    // canvas height of 540.
    EXPECT_NEAR(corner.min.x, w - 110, 1e-3f);
    EXPECT_NEAR(corner.max.x, w - 10, 1e-3f);
    EXPECT_NEAR(corner.min.y, 480, 1e-3f);
    EXPECT_NEAR(corner.max.y, 530, 1e-3f);
    // Stretched along the bottom half, 10 units short of each side.
    const Rect footer = rect("Canvas/Footer");
    EXPECT_NEAR(footer.min.x, 10, 1e-3f);
    EXPECT_NEAR(footer.max.x, w - 10, 1e-3f);
    EXPECT_NEAR(footer.max.y, 270, 1e-3f);
    // Centred, off to the left; in pixels at two per unit.
    const Rect play = Find("Canvas/Play")->Get<RectTransform>()->ScreenRect();
    // The pivot is 150 units left of the middle and the left edge 100 further; for w = 720 that is
    // (360 - 250) * 2 = 220 pixels.
    EXPECT_NEAR(play.min.x, (w / 2 - 250) * 2, 1e-2f);
    EXPECT_NEAR(play.max.y, 310 * 2, 1e-2f);
    // A stretched child fills its parent exactly.
    EXPECT_EQ(rect("Canvas/Play/Caption"), rect("Canvas/Play"));
    // The transform holds the pivot, relative to the parent's own pivot.
    EXPECT_NEAR(Find("Canvas/Play")->transform().LocalPosition().x, w / 2 - 150, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Widgets, AnchorsAtEveryAspect,
                         ::testing::Values(AspectCase{1440, 720}, AspectCase{1920, 960}, AspectCase{2520, 1260}));

TEST_F(WidgetTest, TransformMovesAndScalesTheRectangleAndScreenPositionMovesTheAnchors) {
    Load("board");
    engine::Object* play = Find("Canvas/Play");
    auto* rt = play->Get<RectTransform>();
    // A tween moving the Transform moves the anchored position with it.
    play->transform().SetLocalPosition(play->transform().LocalPosition() + glm::vec3(5, 7, 0));
    Step();
    // The scene's (-150, 0) plus the move of (5, 7).
    EXPECT_EQ(rt->anchoredPosition, glm::vec2(-145, 7));
    // Scale about the pivot: half the size, the same centre; children follow.
    const glm::vec2 center = rt->ScreenRect().Center();
    play->transform().SetLocalScale({0.5f, 0.5f, 1});
    Step();
    // 200 units at two pixels each are 400 pixels, halved by the scale.
    EXPECT_NEAR(rt->ScreenRect().Size().x, 200, 1e-3f);
    EXPECT_NEAR(rt->ScreenRect().Center().x, center.x, 1e-3f);
    EXPECT_NEAR(Find("Canvas/Play/Caption")->Get<RectTransform>()->ScreenRect().Size().x, 200, 1e-3f);
    // A drag puts the pivot under the finger.
    rt->SetScreenPosition({100, 900});
    Step();
    EXPECT_NEAR(rt->ScreenRect().Center().x, 100, 1e-3f);
    EXPECT_NEAR(rt->ScreenRect().Center().y, 900, 1e-3f);
}

namespace {
engine::Object& Widget(const char* name, engine::Object* parent, glm::vec2 size = {100, 100}) {
    engine::Object& o = engine::Object::Create(name, parent);
    auto& rt = o.Add<RectTransform>();
    rt.sizeDelta = size;
    return o;
}
}  // namespace

TEST_F(WidgetTest, LayoutGroupsPlaceChildrenAndFittersSizeToThem) {
    Load("empty");
    engine::render::Screen::SetSize(960, 540);
    engine::Object& canvas = engine::Object::Create("Canvas");
    canvas.Add<Canvas>();
    engine::Object& column = Widget("Column", &canvas, {200, 0});
    auto& v = column.Add<VerticalLayout>();
    // The order is left, right, top, bottom: the checks below expect 5 above the first row and 15
    // under the last.
    v.padding = {10, 10, 5, 15};
    v.spacing = 4;
    v.childControlWidth = v.childControlHeight = true;
    v.childForceExpandWidth = true;
    column.Add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    engine::Object* rows[3];
    const float heights[3] = {30, 50, 20};
    for (int i = 0; i < 3; ++i) {
        // The 10x10 given here must not survive: the group controls both sizes and takes the
        // height from the LayoutElement.
        rows[i] = &Widget("Row", &column, {10, 10});
        rows[i]->Add<LayoutElement>().preferredHeight = heights[i];
    }
    rows[1]->Get<RectTransform>()->pivot = {0, 0};  // the pivot changes nothing of the placement
    Step();
    const Rect col = column.Get<RectTransform>()->CanvasRect();
    EXPECT_NEAR(col.Size().y, 5 + 30 + 4 + 50 + 4 + 20 + 15, 1e-3f);
    // Walks down the column from the inner top edge: after the first row the expected top drops by
    // 30 + 4, after the second by 50 + 4.
    float top = col.max.y - 5;
    for (int i = 0; i < 3; ++i) {
        const Rect r = rows[i]->Get<RectTransform>()->CanvasRect();
        EXPECT_NEAR(r.max.y, top, 1e-3f) << i;
        EXPECT_NEAR(r.Size().y, heights[i], 1e-3f) << i;
        EXPECT_NEAR(r.min.x, col.min.x + 10, 1e-3f) << i;
        // The column's 200 less 10 of padding on each side.
        EXPECT_NEAR(r.Size().x, 180, 1e-3f) << i;  // width controlled and expanded
        top -= heights[i] + 4;
    }

    // A row centred in a wider rectangle, sizes its own; an inactive child takes no place.
    engine::Object& row = Widget("Row", &canvas, {300, 50});
    auto& h = row.Add<HorizontalLayout>();
    h.spacing = 10;
    h.childAlignment = TextAnchor::MiddleCenter;
    engine::Object& a = Widget("A", &row, {40, 20});
    Widget("Hidden", &row, {500, 20}).SetActive(false);
    engine::Object& b = Widget("B", &row, {60, 30});
    Step();
    const Rect rr = row.Get<RectTransform>()->CanvasRect();
    const Rect ra = a.Get<RectTransform>()->CanvasRect(), rb = b.Get<RectTransform>()->CanvasRect();
    // The two visible children and one gap take 40 + 10 + 60 = 110 of 300, leaving 95 on either
    // side. Counting the hidden child would push the row far past its rectangle.
    EXPECT_NEAR(ra.min.x - rr.min.x, (300 - 110) / 2.0f, 1e-3f);
    EXPECT_NEAR(rb.min.x, ra.max.x + 10, 1e-3f);
    EXPECT_NEAR(rb.Center().y, rr.Center().y, 1e-3f);

    // A grid of three columns fills rows from the top left.
    engine::Object& grid = Widget("Grid", &canvas, {320, 300});
    auto& g = grid.Add<GridLayout>();
    g.cellSize = {100, 40};
    g.spacing = {10, 5};
    std::vector<engine::Object*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Widget("Cell", &grid));
    Step();
    const Rect gr = grid.Get<RectTransform>()->CanvasRect();
    const Rect c4 = cells[4]->Get<RectTransform>()->CanvasRect();
    // Index 4 is the second column of the second row: one cell and gap across (100 + 10) and one
    // down (40 + 5).
    EXPECT_NEAR(c4.min.x, gr.min.x + 110, 1e-3f);
    EXPECT_NEAR(c4.max.y, gr.max.y - 45, 1e-3f);
    EXPECT_EQ(c4.Size(), glm::vec2(100, 40));
}

TEST_F(WidgetTest, FitterSizesALabelToItsText) {
    Load("empty");
    engine::render::Screen::SetSize(960, 540);
    engine::Object& canvas = engine::Object::Create("Canvas");
    canvas.Add<Canvas>();
    engine::Object& tag = Widget("Tag", &canvas, {10, 10});
    auto& label = tag.Add<Label>();
    label.SetText("Shield");
    label.fontSize = 40;
    // Keeps the text on one line, so that the longer text below has to widen the rectangle and the
    // height equals a single line.
    label.wrap = false;
    auto& fit = tag.Add<ContentSizeFitter>();
    fit.horizontalFit = fit.verticalFit = FitMode::PreferredSize;
    Step();
    const glm::vec2 size = tag.Get<RectTransform>()->Size();
    EXPECT_GT(size.x, 80);
    EXPECT_LT(size.x, 200);
    EXPECT_NEAR(size.y, DefaultFont()->LineHeight(40), 0.5f);
    label.SetText("Shield Shield");
    Step();
    // The bounds stay loose because widths depend on the font's glyphs; the word twice plus a
    // space should come to about double.
    EXPECT_GT(tag.Get<RectTransform>()->Size().x, size.x * 1.8f);
}
