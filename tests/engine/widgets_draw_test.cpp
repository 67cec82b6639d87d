#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/register.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/widgets/gui.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "render_fixture.h"
#include "widgets_fixture.h"

using namespace engine::widgets;

class WidgetDrawTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        engine::RegisterRenderTypes();
        window = engine::render::Window::Open({kWidth, kHeight, "widgets", false});
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        eng.Shutdown();
        engine::Assets::ClearCache();
        window.reset();
    }
    std::vector<uint8_t> Draw() {
        engine::Input::BeginFrame();
        clock.Advance(1.0 / 30.0);
        eng.Frame(true);
        return engine::render::ReadScreenPixels();
    }
    Rgba At(const std::vector<uint8_t>& px, glm::vec2 p) { return PixelAt(px, kWidth, int(p.x), int(p.y)); }
    glm::vec2 Corner(const char* path, glm::vec2 fraction) {
        const Rect r = Find(path)->Get<RectTransform>()->ScreenRect();
        return r.min + r.Size() * fraction;
    }
    static constexpr int kWidth = 960, kHeight = 540;
    std::unique_ptr<engine::render::Window> window;
};

TEST_F(WidgetDrawTest, CanvasesDrawNineSlicesTextFillsAndMasksInFewCalls) {
    Load("draw");
    const auto px = Draw();
    if (const char* dir = std::getenv("WIDGETS_PICTURE_DIR"))
        engine::render::SavePng(std::string(dir) + "/widgets.png", kWidth, kHeight, px);

    // The nine-slice: parchment inside, wood at the edge, borders kept at 12 px (6 texels at a multiplier of 0.5).
    EXPECT_TRUE(Near(At(px, Corner("Canvas/Panel", {0.3f, 0.5f})), {232, 216, 168, 255}));
    EXPECT_TRUE(Near(At(px, Corner("Canvas/Panel", {0, 0.5f}) + glm::vec2(8, 0)), {90, 58, 26, 255}));
    EXPECT_TRUE(Near(At(px, Corner("Canvas/Panel", {0, 0.5f}) + glm::vec2(24, 0)), {232, 216, 168, 255}));
    EXPECT_TRUE(Near(At(px, Corner("Canvas/Panel", {0, 0.5f}) - glm::vec2(3, 0)), {32, 48, 64, 255}));

    // The dial is a quarter from the top, clockwise: its top right quarter only.
    EXPECT_TRUE(Near(At(px, Corner("Canvas/Panel/Dial", {0.75f, 0.75f})), {48, 96, 224, 255}));
    EXPECT_TRUE(Near(At(px, Corner("Canvas/Panel/Dial", {0.25f, 0.75f})), {232, 216, 168, 255}));
    EXPECT_TRUE(Near(At(px, Corner("Canvas/Panel/Dial", {0.75f, 0.25f})), {232, 216, 168, 255}));

    // The title draws letters (light fill and dark outline) in its rectangle; the tags draw nothing.
    int light = 0, dark = 0, red = 0;
    const Rect title = Find("Canvas/Panel/Title")->Get<RectTransform>()->ScreenRect();
    for (int y = int(title.min.y); y < int(title.max.y); ++y)
        for (int x = int(title.min.x); x < int(title.max.x); ++x) {
            const Rgba c = PixelAt(px, kWidth, x, y);
            if (c.r > 240 && c.g > 230 && c.b > 190) ++light;
            if (c.r < 60 && c.g < 40 && c.b < 30) ++dark;
            if (c.r > 170 && c.g < 80 && c.b < 60) ++red;
        }
    EXPECT_GT(light, 300);
    EXPECT_GT(dark, 300);
    EXPECT_GT(red, 100);

    // The masked line stops at its window's edge.
    const Rect list = Find("Canvas/Panel/List")->Get<RectTransform>()->ScreenRect();
    int outside = 0;
    for (int y = int(list.max.y) - 40; y < int(list.max.y); ++y)
        for (int x = int(list.max.x) + 2; x < int(list.max.x) + 20; ++x) {
            const Rgba c = PixelAt(px, kWidth, x, y);
            if (c.r < 30 && c.g < 30 && c.b < 30) ++outside;
        }
    EXPECT_EQ(outside, 0);

    // Work that does not overlap is grouped by texture: the plain colours, the panel art, the glyphs,
    // and the masked line: five runs for nine graphics.
    EXPECT_LE(widgets->DrawCalls(), 5);
}

namespace {
struct QualityPanel : engine::Component {
    void OnImmediateDraw() override {
        Gui::color = {0, 1, 1, 1};
        Gui::Box({10, 10, 220, 200}, "Quality");
        Gui::BeginArea({20, 50, 200, 150});
        for (const char* level : {"Low", "High"}) Gui::Button(Gui::Next(100, 40), level);
        Gui::EndArea();
        Gui::color = {1, 1, 1, 1};
    }
};
}  // namespace

TEST_F(WidgetDrawTest, TheImmediatePassDrawsFromTheTopLeftOverTheCanvases) {
    Load("draw");
    GuiSkin skin;
    skin.button.background = {1, 1, 1, 1};
    skin.button.textColor = {0, 0, 0, 1};
    Gui::SetSkin(skin);
    engine::Object::Create("Panel").Add<QualityPanel>();
    const auto px = Draw();
    if (const char* dir = std::getenv("WIDGETS_PICTURE_DIR"))
        engine::render::SavePng(std::string(dir) + "/gui.png", kWidth, kHeight, px);
    // Letters in the panel's title, rasterised after the canvases drew theirs, spoil neither.
    int letters = 0;
    for (int y = kHeight - 30; y < kHeight - 10; ++y)
        for (int x = 90; x < 150; ++x) letters += At(px, {x, y}).g > 200 && At(px, {x, y}).r < 60;
    EXPECT_GT(letters, 30);
    EXPECT_LT(letters, 60 * 20 / 2);
    // The first button, white tinted cyan, 50 to 90 pixels down from the top; the second under it.
    EXPECT_TRUE(Near(At(px, {25, kHeight - 55}), {0, 255, 255, 255}));
    EXPECT_TRUE(Near(At(px, {25, kHeight - 100}), {0, 255, 255, 255}));
    EXPECT_FALSE(Near(At(px, {25, kHeight - 92}), {0, 255, 255, 255}));   // the spacing between them
    EXPECT_FALSE(Near(At(px, {150, kHeight - 55}), {0, 255, 255, 255}));  // 100 wide
}
