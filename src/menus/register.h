#pragma once

namespace menus {

/// Registers the menus' components (start-up, the loading scene) with the type registry.
void RegisterMenuTypes();

}  // namespace menus
