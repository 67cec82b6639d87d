#pragma once

namespace engine {

/// Hands the pages that freed allocations leave inside the process back to the system, so that what a
/// scene load used for a moment does not stay counted against the game. Does nothing where the C
/// library cannot.
void ReturnFreedMemory();

}  // namespace engine
