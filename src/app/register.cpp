#include "app/register.h"

#include "engine/input/sdl_events.h"

namespace app {

void RegisterTypes() {}

namespace {
class NoPicture : public Platform {
public:
    bool Screenshot(engine::Engine&, const std::string&) override { return false; }
};
}  // namespace

std::unique_ptr<Platform> InstallSystems(engine::Engine& engine, int width, int height, bool offscreen) {
    engine.AddSystem<engine::SdlEvents>();
    engine::SdlEvents::SetScreenSize(width, height);
    return std::make_unique<NoPicture>();
}

}  // namespace app
