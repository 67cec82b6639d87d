#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

/// A stream of random numbers of its own: xoshiro128**, so runs repeat on every platform.
class RandomStream {
public:
    RandomStream() { Seed(0); }
    explicit RandomStream(uint64_t seed) { Seed(seed); }
    void Seed(uint64_t seed);
    /// An integer in [min, max): the upper bound is excluded. Gives min when max <= min.
    int Range(int min, int max);
    /// A real in [min, max]: both ends included.
    float Range(float min, float max);
    /// A real in [0, 1].
    float Value();
    uint32_t Next();

private:
    uint32_t s_[4];
};

/// The game's shared random source, seeded by the engine.
class Random {
public:
    /// `fixed` says the seed was chosen (a replay, a test): then SeedFor gives the same seed at every call.
    static void Seed(uint64_t seed, bool fixed = false);
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value();
    static uint32_t Next();
    /// A seed for a stream of its own, such as a level's luck. From a chosen seed it depends only on that
    /// seed and `name`, so the stream repeats whatever else has drawn before; otherwise it is a fresh draw.
    static uint64_t SeedFor(std::string_view name);
};

}  // namespace engine
