#pragma once
// A small offscreen window for drawing tests, and ways to read its pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/register.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "fixture.h"

struct Rgba {
    int r, g, b, a;
};

inline Rgba PixelAt(const std::vector<uint8_t>& px, int width, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

/// Within a few steps of 255 per channel: software rasterisers round differently.
inline ::testing::AssertionResult Near(Rgba got, Rgba want, int tolerance = 4) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a
                                         << "), wanted (" << want.r << ", " << want.g << ", " << want.b << ", "
                                         << want.a << ")";
}

class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterRenderTypes();
        window = engine::render::Window::Open({kWidth, kHeight, "test", false});
        ASSERT_NE(window, nullptr);
        eng.world().SetBuild(engine::SceneLoader::List("render/scenes"));
    }
    /// The drawing system, added on first use.
    engine::render::RenderSystem& System() {
        if (auto* rs = eng.GetSystem<engine::render::RenderSystem>()) return *rs;
        engine::InstallRender(eng, window.get());
        return *eng.GetSystem<engine::render::RenderSystem>();
    }
    /// Draws the frame to the screen and reads it back, before any swap.
    std::vector<uint8_t> DrawScreen() {
        System().Draw(true);
        return engine::render::ReadScreenPixels();
    }
    void TearDown() override {
        eng.Shutdown();
        engine::Assets::ClearCache();
        window.reset();
    }
    static constexpr int kWidth = 160, kHeight = 90;
    std::unique_ptr<engine::render::Window> window;
};
