// The random generator of the simulation: non-negative 31-bit integers.
//
// Each thread has its own stream (the thumbnail renderer steps a simulation of
// its own on a worker thread), so drawing needs no lock. Tests seed the stream
// of their thread to reproduce a run.
#pragma once

#include <cstdint>

constexpr int RNG_MAX = 2147483647;

class RandomGenerator
{
public:
    explicit RandomGenerator(std::uint64_t seed = 0x5117B0Cu) { Seed(seed); }

    void Seed(std::uint64_t seed);

    // An integer 0..RNG_MAX.
    int Next()
    {
        // xoshiro128**-style 64-bit xorshift; the top 31 bits are well mixed.
        std::uint64_t s0 = state[0];
        std::uint64_t s1 = state[1];
        const std::uint64_t result = s0 + s1;
        s1 ^= s0;
        state[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
        state[1] = (s1 << 37) | (s1 >> 27);
        return int(result >> 33);
    }

    // A float in [0, 1).
    float Uniform01() { return float(Next() >> 7) * (1.0f / 16777216.0f); }

    // An integer lower..upper, both included (upper - lower below 2^31).
    int Between(int lower, int upper)
    {
        const std::uint32_t span = std::uint32_t(std::int64_t(upper) - lower + 1);
        return lower + int(std::uint64_t(std::uint32_t(Next())) % span);
    }

    // True with chance 1 in n (one draw r with r % n == 0).
    bool OneIn(int n) { return Next() % n == 0; }

private:
    std::uint64_t state[2];
};

// The calling thread's simulation stream; inline, as every draw of the particle
// loop reaches it.
inline RandomGenerator &SimulationRandom()
{
    thread_local RandomGenerator generator;
    return generator;
}

// One draw from the simulation stream, 0..RNG_MAX; the rand() of the element rules.
inline int RandomInt() { return SimulationRandom().Next(); }

// floor(n * rand() / RAND_MAX) for n >= 0: a whole number 0..n from one draw. The
// product is taken in 64 bits; in an int it would overflow for any n above 1.
inline int RandomScaled(int n) { return int(std::int64_t(n) * RandomInt() / RNG_MAX); }

// The product of three draws (in this order), wrapping in 32 bits: computed in
// uint32_t because the product overflows an int.
inline int RandomProduct3()
{
    std::uint32_t product = std::uint32_t(RandomInt());
    product *= std::uint32_t(RandomInt());
    product *= std::uint32_t(RandomInt());
    return int(product);
}
