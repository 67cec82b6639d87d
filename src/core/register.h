#pragma once

/// Names the game's core enumerations and records for content. Call once before loading any content.
void RegisterCoreTypes();
