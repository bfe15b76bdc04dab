// Frames stepped with the particle loop's shortcuts against frames stepped by the full
// rule: two simulations built alike from one seed, one stepped each way, must end in
// the same bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "simulation/Air.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"

// Builds the scene into each simulation from the same seed and steps it the given
// number of frames, the second one with the shortcuts off.
template <typename Build> void StepBothWays(Simulation &quick, Simulation &full, Build &&build, int frames)
{
    full.quickMoves = false;
    for (Simulation *sim : {&quick, &full})
    {
        SimulationRandom().Seed(4242);
        build(*sim);
        for (int frame = 0; frame < frames; frame++)
        {
            sim->BeginFrame();
            sim->UpdateParticleRange(0, NPART);
            sim->EndFrame();
        }
    }
}

// Particles, maps, air, heat and counts alike, byte for byte.
inline void ExpectSameFrames(const Simulation &quick, const Simulation &full)
{
    ASSERT_EQ(quick.highestLiveIndex, full.highestLiveIndex);
    ASSERT_EQ(quick.liveParticleCount, full.liveParticleCount);
    for (int i = 0; i <= quick.highestLiveIndex; i++)
        ASSERT_EQ(std::memcmp(&quick.parts[i], &full.parts[i], sizeof(Particle)), 0) << "slot " << i;
    EXPECT_EQ(std::memcmp(quick.pmap, full.pmap, sizeof(quick.pmap)), 0);
    EXPECT_EQ(std::memcmp(quick.photons, full.photons, sizeof(quick.photons)), 0);
    EXPECT_EQ(std::memcmp(quick.elementCount, full.elementCount, sizeof(quick.elementCount)), 0);
    EXPECT_EQ(quick.freeListHead, full.freeListHead);
    EXPECT_EQ(std::memcmp(quick.air->pressure, full.air->pressure, sizeof(quick.air->pressure)), 0);
    EXPECT_EQ(std::memcmp(quick.air->velocityX, full.air->velocityX, sizeof(quick.air->velocityX)), 0);
    EXPECT_EQ(std::memcmp(quick.air->velocityY, full.air->velocityY, sizeof(quick.air->velocityY)), 0);
    EXPECT_EQ(std::memcmp(quick.air->ambientHeat, full.air->ambientHeat, sizeof(quick.air->ambientHeat)), 0);
}
