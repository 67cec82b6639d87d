#pragma once
// The game's window and its GL ES 3.0 context. With SDL_VIDEODRIVER=offscreen it still gives real GL
// (software rendering) and no display, which is how tests and benchmarks draw.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

struct WindowOptions {
    int width = 1280, height = 720;
    std::string title = "Brackenholt";
    bool resizable = true;
};

class Window {
public:
    /// Opens a window; when no display or context can be had, says so in one line of the log and
    /// gives null.
    static std::unique_ptr<Window> Open(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The open window, or null.
    static Window* Current();

    /// Size in window units and in pixels (they differ on high-density screens).
    int Width() const;
    int Height() const;
    int DrawableWidth() const;
    int DrawableHeight() const;
    /// Shows the frame; no wait for the display's refresh.
    void Swap();
    /// The platform's window (an SDL_Window*), for the input and platform code.
    void* Handle() const { return window_; }

private:
    Window() = default;
    void* window_ = nullptr;
    bool offscreen_ = false;
    void* context_ = nullptr;
};

/// RGBA8 pixels of a rectangle of what is bound for drawing (the screen, or a render texture being
/// drawn), rows from the bottom up.
std::vector<uint8_t> ReadPixels(int x, int y, int width, int height);
/// The whole screen as drawn so far this frame.
std::vector<uint8_t> ReadScreenPixels();

}  // namespace engine::render
