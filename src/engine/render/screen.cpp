/*
 * Holds one picture size for the whole program, 1280 by 720 until SetSize replaces it.
 */
#include "engine/render/screen.h"

namespace engine::render {
namespace {
int g_width = 1280, g_height = 720;
}

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
void Screen::SetSize(int width, int height) {
    g_width = width;
    g_height = height;
}

}  // namespace engine::render
