// The yardstick of the start-up benchmark: an empty GL window that draws one frame and closes.
#include "engine/render/window.h"

int main() {
    auto window = engine::render::Window::Open();
    if (!window) return 1;
    window->Clear(0.2f, 0.4f, 0.8f);
    window->Swap();
    return 0;
}
