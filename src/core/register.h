#pragma once

/// Names the game's core enumerations and records for content, and lets content name text files
/// (TextFile) and picture lists (SpriteCollection) by path. Call once before loading any content.
void RegisterCoreTypes();
