#pragma once
#include "engine/engine.h"

namespace platform {

/// Adds the platform's per-frame work (the HTTP transfers and their answers) to the platform-events
/// phase. Add it before the systems whose components read those answers.
void InstallPlatform(engine::Engine& engine);

}  // namespace platform
