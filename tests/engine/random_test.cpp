/*
 * Checks how random streams are seeded: with a chosen seed, each name gives a repeatable seed of
 * its own; without one, the same name gives a new seed at each call.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomTest, AChosenSeedGivesEachNameItsOwnStreamWhateverWasDrawnBefore) {
    engine::Random::Seed(1, true);
    const uint64_t first = engine::Random::SeedFor("w1c0c0l3");
    for (int i = 0; i < 50; ++i) engine::Random::Next();
    EXPECT_EQ(engine::Random::SeedFor("w1c0c0l3"), first);
    EXPECT_NE(engine::Random::SeedFor("w1c0c0l4"), first);
    engine::Random::Seed(2, true);
    EXPECT_NE(engine::Random::SeedFor("w1c0c0l3"), first);

    // Two streams from one seed draw alike; the shared stream is not moved by them.
    engine::RandomStream a(first), b(first);
    const uint32_t shared = engine::Random::Next();
    // Seeding again rewinds the shared stream, so its next draw must be `shared` once more, unless
    // the draws below disturb it.
    engine::Random::Seed(2, true);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    EXPECT_EQ(engine::Random::Next(), shared);
}

TEST(RandomTest, WithoutAChosenSeedEveryStreamIsDrawnAfresh) {
    engine::Random::Seed(5, false);
    EXPECT_NE(engine::Random::SeedFor("w1c0c0l3"), engine::Random::SeedFor("w1c0c0l3"));
}

}  // namespace
