// The yardstick of the start-up benchmark: an empty GL window that shows one frame and closes.
#include "engine/render/draw2d.h"
#include "engine/render/window.h"

int main() {
    auto window = engine::render::Window::Open();
    if (!window) return 1;
    auto& d = engine::render::Draw2D::Get();
    d.Begin(window->DrawableWidth(), window->DrawableHeight());
    d.Quad(nullptr, {0, 0}, {1, 1}, {0, 0}, {1, 1}, engine::Color::Black());
    d.End();
    window->Swap();
    return 0;
}
