/*
 * Expands a seed into four state words and derives every number from Next, so the count and order
 * of draws decide what follows. Random forwards to one shared stream, which SeedFor leaves
 * untouched when the seed is fixed.
 */
#include "engine/core/random.h"

namespace engine {
namespace {
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
// Advances x through the reference, so two calls in a row give different halves of the state.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

RandomStream g_shared;
uint64_t g_seed = 0;
bool g_fixed = false;
}  // namespace

void RandomStream::Seed(uint64_t seed) {
    uint64_t a = SplitMix(seed), b = SplitMix(seed);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32) | 1u;  // never all zero
}

uint32_t RandomStream::Next() {
    const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int RandomStream::Range(int min, int max) {
    // An empty range draws nothing and leaves the stream where it was.
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Scales the draw to the span without a division: for Range(0, 10), a draw of 0x80000000 gives
    // 10 * 2^31 >> 32 = 5.
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
}

// 24 bits fit a float exactly, and the largest draw divides to exactly 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1); }

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

void Random::Seed(uint64_t seed, bool fixed) {
    g_seed = seed;
    g_fixed = fixed;
    g_shared.Seed(seed);
}

uint32_t Random::Next() { return g_shared.Next(); }
int Random::Range(int min, int max) { return g_shared.Range(min, max); }
float Random::Value() { return g_shared.Value(); }
float Random::Range(float min, float max) { return g_shared.Range(min, max); }

uint64_t Random::SeedFor(std::string_view name) {
    if (!g_fixed) return (static_cast<uint64_t>(Next()) << 32) | Next();
    // FNV-1a over the name, mixed with the chosen seed.
    uint64_t h = 0xCBF29CE484222325ull;
    for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    uint64_t x = g_seed ^ h;
    return SplitMix(x);
}

}  // namespace engine
