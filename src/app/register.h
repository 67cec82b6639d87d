#pragma once
// Where every folder's types and systems are put together.
#include <memory>
#include <string>

#include "engine/engine.h"

namespace app {

/// What the systems need to outlive: the window and the devices.
class Platform {
public:
    virtual ~Platform() = default;
    virtual bool Screenshot(engine::Engine& engine, const std::string& path) = 0;
};

void RegisterTypes();
/// Adds the systems in the order of the frame's phases. Null, with a message, when the window cannot open.
std::unique_ptr<Platform> InstallSystems(engine::Engine& engine, int width, int height, bool offscreen);

}  // namespace app
