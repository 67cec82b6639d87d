#pragma once
#include <cstdint>

namespace engine {

/// The game's one random source, seeded by the engine. xoshiro128**, so runs repeat on every platform.
class Random {
public:
    static void Seed(uint64_t seed);
    /// An integer in [min, max): the upper bound is excluded. Gives min when max <= min.
    static int Range(int min, int max);
    /// A real in [min, max]: both ends included.
    static float Range(float min, float max);
    /// A real in [0, 1].
    static float Value();
    static uint32_t Next();
};

}  // namespace engine
