// A fixed scene stepped a fixed number of frames with the random stream seeded must
// end in the same state on every run and every machine. The pinned hash catches any
// unintended change of rule order, random draws or map rules; a deliberate change
// of behaviour updates it (the observed value is printed).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "simulation/Air.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
struct Hash
{
    std::uint64_t value = 0xCBF29CE484222325ull; // FNV-1a

    void Add(const void *data, std::size_t size)
    {
        const auto *bytes = static_cast<const unsigned char *>(data);
        for (std::size_t k = 0; k < size; k++)
        {
            value ^= bytes[k];
            value *= 0x100000001B3ull;
        }
    }
};

// Walls around a tall box with a shelf, powders and liquids of the record-only
// kinds above it, a warm diamond block and a puff of pressure.
void BuildScene(Simulation &sim)
{
    for (int cy = 30; cy <= 200; cy++)
        sim.wallMap[cy][40] = sim.wallMap[cy][160] = WL_WALL;
    for (int cx = 40; cx <= 160; cx++)
        sim.wallMap[200][cx] = WL_WALL;
    for (int cx = 60; cx <= 140; cx++)
        if (cx % 6 != 0)
            sim.wallMap[120][cx] = WL_WALL;
    const int kinds[] = {PT_SAND, PT_DUST, PT_OIL, PT_SAWD, PT_DESL, PT_116, PT_BGLA, PT_SALT, PT_MWAX};
    for (int y = 130; y < 400; y++)
        for (int x = 164; x < 640; x++)
        {
            const int r = RandomInt();
            if (r % 100 < 45)
                sim.CreatePart(-1, x, y, kinds[(r >> 8) % 9], -1);
        }
    for (int y = 700; y < 760; y++)
        for (int x = 300; x < 420; x++)
        {
            const int i = sim.CreatePart(-1, x, y, PT_DMND, -1);
            if (i >= 0)
                sim.parts[i].temp = x < 340 ? 600.0f : 280.0f;
        }
    sim.pressure[60][100] = 40.0f;
    sim.velocityX[80][120] = 5.0f;
}

std::uint64_t HashState(const Simulation &sim)
{
    Hash hash;
    for (int i = 0; i <= sim.highestLiveIndex; i++)
    {
        const Particle &p = sim.parts[i];
        if (!p.type)
            continue;
        hash.Add(&i, sizeof(i));
        hash.Add(&p, sizeof(p));
    }
    hash.Add(sim.pmap, sizeof(sim.pmap));
    hash.Add(sim.air->pressure, sizeof(sim.air->pressure));
    hash.Add(sim.air->velocityX, sizeof(sim.air->velocityX));
    hash.Add(sim.air->velocityY, sizeof(sim.air->velocityY));
    return hash.value;
}

TEST(FrameDeterminismTest, AFixedSceneEndsInThePinnedState)
{
    auto sim = std::make_unique<Simulation>();
    ASSERT_EQ(sim->newtonianGravity->enabled, 0);
    SimulationRandom().Seed(7);
    BuildScene(*sim);
    for (int frame = 0; frame < 120; frame++)
    {
        sim->BeginFrame();
        sim->UpdateParticleRange(0, NPART);
        sim->EndFrame();
    }
    const std::uint64_t observed = HashState(*sim);
    constexpr std::uint64_t pinned = 0xee575afbe9e4b0e0ull;
    EXPECT_EQ(observed, pinned) << "observed state hash 0x" << std::hex << observed;
}
} // namespace
