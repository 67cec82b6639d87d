/*
 * Opens an SDL window with a GL ES 3.0 context, one at a time, and reads drawn pixels back from
 * GL. Opening takes the video subsystem, the window and the context in that order; a failed step
 * gives back what was taken and returns null. The drawable size goes to Screen at opening and
 * again after every swap, and ReadScreenPixels relies on it.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <string_view>

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/screen.h"

namespace engine::render {
namespace {
// Not an owner: the caller of Open holds the window, and the destructor clears this so that
// another can be opened.
Window* g_current = nullptr;
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    if (g_current) {
        Error("a window is open already");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Error("no display to open the window on ({}); run on a desktop, or with SDL_VIDEODRIVER=offscreen",
              SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!w) {
        Error("no display to open the window on ({}); run on a desktop, or with SDL_VIDEODRIVER=offscreen",
              SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx) {
        Error("no GL ES 3.0 context: {}", SDL_GetError());
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(w, ctx);
    SDL_GL_SetSwapInterval(0);
    std::unique_ptr<Window> win(new Window());
    win->window_ = w;
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver's name may be null, and the view compares its text rather than its address.
    win->offscreen_ = driver && std::string_view(driver) == "offscreen";
    win->context_ = ctx;
    g_current = win.get();
    // This needs the new context to be current already, so it follows SDL_GL_MakeCurrent.
    gl::ContextCreated();
    Screen::SetSize(win->DrawableWidth(), win->DrawableHeight());
    return win;
}

Window::~Window() {
    // Teardown runs in the reverse order of Open: gl hears of it while the context still exists,
    // and the context goes before its window.
    gl::ContextDestroyed();
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (g_current == this) g_current = nullptr;
}

Window* Window::Current() { return g_current; }

int Window::Width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &w, &h);
    return w;
}
int Window::Height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &w, &h);
    return h;
}
int Window::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    return w;
}
int Window::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    return h;
}

void Window::Swap() {
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
    // An offscreen surface has nothing to present, so its swap sends nothing either: the frame's work
    // is sent here, or a software renderer holds every frame's buffers until something reads pixels.
    if (offscreen_) glFinish();
    // Asking after every swap picks up a resize without handling its event; the next frame is
    // drawn at the new size.
    Screen::SetSize(DrawableWidth(), DrawableHeight());
}

std::vector<uint8_t> ReadPixels(int x, int y, int width, int height) {
    std::vector<uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // Without a context the result keeps its full size, filled with zeros.
    if (!gl::HasContext() || out.empty()) return out;
    // Rows must be packed tightly to fit `out`: under an alignment of 8, a row of 3 pixels (12
    // bytes) would take 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
}

std::vector<uint8_t> ReadScreenPixels() {
    // The screen stays bound afterwards, so a caller drawing into a render texture must bind that
    // again.
    glBindFramebuffer(GL_FRAMEBUFFER, gl::ScreenFramebuffer());
    return ReadPixels(0, 0, Screen::Width(), Screen::Height());
}

}  // namespace engine::render
