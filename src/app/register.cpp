/*
 * Registers the component types and builds the engine's systems around one window. Game::Start
 * calls RegisterTypes first, then InstallSystems, and loads scenes after both. The window is
 * opened before the systems because the screen size and the renderer are taken from it, and the
 * returned Platform then owns it.
 */
#include "app/register.h"

#include <cstdlib>

#include "app/demo/demo_runner.h"
#include "core/register.h"
#include "engine/animation/register.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register.h"
#include "engine/core/log.h"
#include "engine/input/sdl_events.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/type.h"
#include "engine/widgets/register.h"
#include "level/register.h"
#include "menus/register.h"
#include "platform/register.h"
#include "services/register.h"
#include "ui/register.h"

namespace app {

void RegisterTypes() {
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::RegisterWidgetTypes();
    engine::RegisterAnimationTypes();
    engine::RegisterAudioTypes();
    RegisterCoreTypes();
    RegisterServiceTypes();
    engine::TypeRegistry::Get().Component<DemoRunner>("DemoRunner");
    ui::RegisterUiTypes();
    InstallServiceStockHooks();
    menus::RegisterMenuTypes();
    level::RegisterLevelTypes();
}

namespace {

// Owns the window; Game::Close lets go of it after the engine has shut down.
class WindowPlatform : public Platform {
public:
    explicit WindowPlatform(std::unique_ptr<engine::render::Window> w) : window(std::move(w)) {}
    bool Screenshot(engine::Engine& engine, const std::string& path) override {
        // Draws afresh, so the pixels read below belong to the current state.
        engine.Redraw();
        const int w = window->DrawableWidth(), h = window->DrawableHeight();
        std::vector<uint8_t> pixels = engine::render::ReadScreenPixels();
        // Four bytes a pixel: 1280x720 must give 3686400 bytes. A read of another size is refused
        // before SavePng could run past its end. The cast comes first so that the product is
        // worked out in size_t.
        if (pixels.size() != static_cast<size_t>(w) * h * 4) return false;
        return engine::render::SavePng(path, w, h, pixels);
    }
    std::unique_ptr<engine::render::Window> window;
};

}  // namespace

std::unique_ptr<Platform> InstallSystems(engine::Engine& engine, int width, int height, bool offscreen) {
    // Replays and tests draw with real GL and no display.
    if (offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // SDL reads the video driver's name when its video part starts, so it is set before this call.
    // The 0 passed to setenv keeps a driver already named in the environment.
    auto window = engine::render::Window::Open({width, height, "Brackenholt", true});
    if (!window) return nullptr;
    engine.AddSystem<engine::SdlEvents>();
    platform::InstallPlatform(engine);
    // Uses the drawable size, which on dense displays can differ from the width and height asked
    // for.
    engine::SdlEvents::SetScreenSize(window->DrawableWidth(), window->DrawableHeight());
    // In the order of the frame's phases: bodies are placed before animation and drawing.
    engine::InstallPhysics(engine);
    engine::InstallAnimation(engine);
    // The renderer gets a plain pointer; ownership stays here until the move at the end.
    engine::InstallRender(engine, window.get());
    engine::InstallWidgets(engine);
    if (offscreen) {
        // A replay runs faster than sound: it mixes into memory, the same way with or without a device.
        engine.AddSystem<engine::AudioSystem>().OpenLoopback();
    } else {
        engine::InstallAudio(engine);
    }
    return std::make_unique<WindowPlatform>(std::move(window));
}

}  // namespace app
