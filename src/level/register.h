#pragma once

namespace level {

/// Registers every component of level play with the type registry.
void RegisterLevelTypes();

}  // namespace level
