/*
 * Expands one seed into the generator's two state words, so equal seeds repeat the same draws.
 */
#include "simulation/Random.h"

namespace
{
std::uint64_t SplitMix64(std::uint64_t &x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

void RandomGenerator::Seed(std::uint64_t seed)
{
    // Each call advances seed by reference and the mixing is one-to-one, so the words differ and
    // cannot both be zero, a state Next() would never leave.
    state[0] = SplitMix64(seed);
    state[1] = SplitMix64(seed);
}
