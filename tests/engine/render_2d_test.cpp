/*
 * Draws quads, textures and sprites through a live window and compares the pixels read back,
 * counted from the bottom left, with the colours expected. Draw2D is shared between tests; each
 * use puts its quads between Begin and End, and pixels and draw counts are read after End. Other
 * tests load broken content or shaders and check that the error says where the trouble is.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/render/draw2d.h"
#include "engine/render/gl.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/shaders.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

using namespace engine::render;

TEST_F(RenderTest, WindowGivesADrawableOfItsSize) {
    EXPECT_EQ(window->DrawableWidth(), kWidth);
    EXPECT_EQ(window->DrawableHeight(), kHeight);
    EXPECT_EQ(Screen::Width(), kWidth);
    EXPECT_EQ(Screen::Height(), kHeight);
    EXPECT_EQ(Window::Open(), nullptr);  // only one at a time
}

TEST_F(RenderTest, QuadsBlendWithStraightAlphaFromTheBottomLeftAndClip) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Draw2D& d = Draw2D::Get();
    d.Begin(kWidth, kHeight);
    d.Quad(nullptr, {0, 0}, {20, 10}, {0, 0}, {1, 1}, engine::Color(1, 0, 0, 1));
    // Half-transparent blue over red leaves half of each, about 128 and 128. If the colour were
    // taken as already multiplied by its alpha, blue would come out at 255.
    d.Quad(nullptr, {0, 0}, {10, 10}, {0, 0}, {1, 1}, engine::Color(0, 0, 1, 0.5f));
    d.PushClip({100, 0}, {200, 200});
    d.PushClip({0, 0}, {120, 50});  // intersects with the outer clip: 100..120 x 0..50
    // The quad is wider and taller than the clip, so each side can be probed. If the inner clip
    // replaced the outer one instead of narrowing it, the probe at (90, 20) would be green.
    d.Quad(nullptr, {80, 0}, {160, 90}, {0, 0}, {1, 1}, engine::Color(0, 1, 0, 1));
    d.PopClip();
    d.PopClip();
    d.End();
    const auto px = ReadScreenPixels();
    EXPECT_TRUE(Near(PixelAt(px, kWidth, 15, 5), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(px, kWidth, 5, 5), {128, 0, 128, 255}));
    EXPECT_TRUE(Near(PixelAt(px, kWidth, 15, 15), {0, 0, 0, 255}));  // above: y grows upward
    EXPECT_TRUE(Near(PixelAt(px, kWidth, 110, 20), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(px, kWidth, 90, 20), {0, 0, 0, 255}));   // left of the outer clip
    EXPECT_TRUE(Near(PixelAt(px, kWidth, 110, 60), {0, 0, 0, 255}));  // above the inner clip
    EXPECT_TRUE(Near(PixelAt(px, kWidth, 130, 20), {0, 0, 0, 255}));  // right of the inner clip
    // Same texture (none) all along, but each clip change flushes.
    EXPECT_EQ(d.DrawCalls(), 2);
}

TEST_F(RenderTest, TexturedQuadsSampleTheirTextureAndBatchPerTexture) {
    const uint8_t two[8] = {255, 255, 0, 255, 0, 255, 255, 255};  // yellow then cyan, one row
    auto tex = Texture::FromPixels(2, 1, two, false);
    Draw2D& d = Draw2D::Get();
    d.Begin(kWidth, kHeight);
    d.Quad(tex.get(), {0, 0}, {40, 40}, {0, 0}, {1, 1}, engine::Color::White());
    d.Quad(tex.get(), {40, 0}, {80, 40}, {0, 0}, {1, 1}, engine::Color(1, 1, 1, 1));
    d.End();
    EXPECT_EQ(d.DrawCalls(), 1);
    const auto px = ReadScreenPixels();
    EXPECT_TRUE(Near(PixelAt(px, kWidth, 5, 20), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(px, kWidth, 35, 20), {0, 255, 255, 255}));
}

TEST_F(RenderTest, RenderTexturePngRoundTripKeepsPixelsAndOrientation) {
    RenderTexture rt(64, 32);
    rt.Bind();
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Draw2D& d = Draw2D::Get();
    d.Begin(64, 32);
    d.Quad(nullptr, {0, 0}, {32, 16}, {0, 0}, {1, 1}, engine::Color(1, 0, 0, 1));  // bottom-left quarter
    d.End();
    const std::string path = ::testing::TempDir() + "render_round_trip.png";
    ASSERT_TRUE(rt.SavePng(path));
    auto back = Texture::LoadPng(path);
    ASSERT_EQ(back->Width(), 64);
    ASSERT_EQ(back->Height(), 32);
    RenderTexture check(64, 32);
    check.Bind();
    d.Begin(64, 32);
    // The picture is opaque and covers the whole target, so it does not matter that `check` was
    // never cleared.
    d.Quad(back.get(), {0, 0}, {64, 32}, {0, 0}, {1, 1}, engine::Color::White());
    d.End();
    const auto px = check.ReadPixels();
    // PNG stores its top row first while GL reads the bottom row first. An upside-down round trip
    // would move the red quarter to the top left and turn this pixel blue; a mirrored one would
    // show red at (40, 4).
    EXPECT_TRUE(Near(PixelAt(px, 64, 4, 4), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(px, 64, 60, 28), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(px, 64, 40, 4), {0, 0, 255, 255}));
    EXPECT_TRUE(EncodePng(2, 2, {}).empty());  // too few pixels
    std::filesystem::remove(path);
}

TEST_F(RenderTest, APictureIsReadAtItsFirstDrawAndOneSpoiledMeanwhileDrawsNothing) {
    const std::string path = ::testing::TempDir() + "render_spoiled.png";
    ASSERT_TRUE(SavePng(path, 4, 4, std::vector<uint8_t>(64, 200)));
    auto late = Texture::LoadPng(path);
    // The size is known from loading alone; the pixels are not decoded until Id is first called,
    // which leaves time to spoil the file.
    EXPECT_EQ(late->Width(), 4);
    {
        // The inner block closes the stream, so the new bytes are in the file before Id reads it.
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f << "not a picture";
    }
    EXPECT_EQ(late->Id(), 0u);
    EXPECT_EQ(late->Id(), 0u);  // read once only
    // A fresh load of the spoiled file throws at once, whereas the texture loaded earlier reports
    // its failure only as id 0.
    EXPECT_THROW(Texture::LoadPng(path), std::runtime_error);
    std::filesystem::remove(path);
}

TEST_F(RenderTest, SpriteReadsItsSettingsBesideThePng) {
    auto sprite = engine::Assets::Load<Sprite>("render/panel.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture->Width(), 8);
    EXPECT_EQ(sprite->border, glm::vec4(2, 3, 2, 3));
    EXPECT_EQ(sprite->pivot, glm::vec2(0.5f, 0));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 32);
    EXPECT_EQ(sprite->size, glm::vec2(8, 8));
    // The same file as a texture, and a sprite with no settings file.
    EXPECT_EQ(engine::Assets::Load<Texture>("render/panel.png")->Height(), 8);
    auto plain = engine::Assets::Load<Sprite>("render/plain.png");
    // With no settings file the pivot falls back to the centre and the sprite takes the whole
    // texture.
    EXPECT_EQ(plain->pivot, glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(plain->uv, glm::vec4(0, 0, 1, 1));
}

TEST_F(RenderTest, SpriteSettingsErrorsNameTheFileAndLine) {
    try {
        engine::Assets::Load<Sprite>("render/broken.png");
        FAIL() << "expected a content error";
    } catch (const engine::ContentError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("broken.yaml:2"), std::string::npos) << m;
        EXPECT_NE(m.find("pivots"), std::string::npos) << m;
    }
}

TEST_F(RenderTest, ShaderErrorsNameTheProgramAndStage) {
    try {
        // `nope` is undeclared, so the vertex stage cannot compile. The fragment stage is valid,
        // which leaves only one stage for the message to name.
        gl::Program p("wrong", "#version 300 es\nvoid main() { gl_Position = nope; }\n",
                      "#version 300 es\nvoid main() {}\n");
        FAIL() << "expected a compile error";
    } catch (const std::runtime_error& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("'wrong' (vertex stage)"), std::string::npos) << m;
    }
    // The engine's own programs all compile and link.
    for (const char* name : {"2d", "sky", "sky_graded"}) EXPECT_NO_THROW(gl::GetProgram(name)) << name;
    for (int fog = 0; fog <= 3; ++fog)
        for (bool skinned : {false, true})
            for (bool dissolve : {false, true})
                for (bool graded : {false, true}) {
                    const std::string name = gl::StandardProgramName(skinned, fog, dissolve, graded);
                    EXPECT_NO_THROW(gl::GetProgram(name)) << name;
                }
}

// Uses no fixture, because RenderTest opens a window and Open returns null while one exists. The
// null expected here would then come from that rule and not from the missing display.
TEST(RenderWindow, SaysInOneLineWhenThereIsNoDisplay) {
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    std::vector<std::string> lines;
    const int id = engine::AddLogListener([&](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
    EXPECT_EQ(Window::Open(), nullptr);
    // The listener writes to the local `lines` by reference, so it must be removed before the test
    // ends.
    engine::RemoveLogListener(id);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no display"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find('\n'), std::string::npos);
    // Without a window nothing draws, and nothing breaks.
    EXPECT_THROW(Texture::FromPixels(1, 1, nullptr), std::runtime_error);
}
