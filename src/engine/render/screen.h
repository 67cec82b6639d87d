#pragma once
// The size of the picture the game draws to, in pixels. The window keeps it up to date; without a
// window it keeps the last size it was given.
namespace engine::render {

class Screen {
public:
    static int Width();
    static int Height();
    /// Set by the window and the drawing each frame; tests without a window may set it.
    static void SetSize(int width, int height);
    static float Aspect() { return Height() > 0 ? static_cast<float>(Width()) / static_cast<float>(Height()) : 1.0f; }
};

}  // namespace engine::render
