/*
 * Checks the random helpers by replay: a test seeds the shared stream, takes raw draws, seeds it
 * again with the same number and compares what comes out with a value worked out from those draws.
 * Seeding twice is essential, since every draw advances the one stream.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "simulation/Random.h"

namespace
{
// floor(n * rand() / RAND_MAX) overflows an int when done naively; the helper
// must give the exact 64-bit result, 0..n.
TEST(RandomTest, ScaledDrawIsExactAndWithinRange)
{
    for (int n : {20, 1000, RNG_MAX})
    {
        SimulationRandom().Seed(5);
        int draws[100];
        for (int &draw : draws)
            draw = RandomInt();
        SimulationRandom().Seed(5);
        for (int draw : draws)
        {
            // Each call must use up exactly one draw, or later results would no longer line up
            // with the recorded ones.
            const int scaled = RandomScaled(n);
            EXPECT_EQ(scaled, int(std::int64_t(n) * draw / RNG_MAX));
            EXPECT_GE(scaled, 0);
            EXPECT_LE(scaled, n);
        }
    }
}

TEST(RandomTest, ProductOfThreeDrawsWrapsInThirtyTwoBits)
{
    SimulationRandom().Seed(6);
    // Unsigned, because overflow in a signed product is undefined while this wraps modulo 2^32.
    const std::uint32_t a = std::uint32_t(RandomInt());
    const std::uint32_t b = std::uint32_t(RandomInt());
    const std::uint32_t c = std::uint32_t(RandomInt());
    SimulationRandom().Seed(6);
    EXPECT_EQ(RandomProduct3(), int(a * b * c));
}

TEST(RandomTest, SeedReproducesTheStream)
{
    SimulationRandom().Seed(77);
    const int first = RandomInt();
    const int second = RandomInt();
    SimulationRandom().Seed(77);
    EXPECT_EQ(RandomInt(), first);
    EXPECT_EQ(RandomInt(), second);
    for (int k = 0; k < 1000; k++)
        EXPECT_GE(RandomInt(), 0);
}
} // namespace
