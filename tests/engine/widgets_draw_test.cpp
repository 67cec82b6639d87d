#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/register.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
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
