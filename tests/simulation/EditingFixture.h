// Helpers of the editing tests: element records set to just the fields a test relies
// on, the pixels a type covers, a cleared simulation and the suite base that shares
// one. Particles are placed by hand with PlaceParticle.
#pragma once

#include <memory>
#include <set>
#include <utility>

#include "simulation/PlacedParticles.h"
#include "simulation/SharedSimulationTest.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

namespace editing_test
{
using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

inline void Define(Simulation &sim, int type, int properties)
{
    sim.elements[type].Enabled = 1;
    sim.elements[type].Properties = properties;
}

// The records the editing tests use: a powder, liquids, a gas, solids and a photon.
inline void DefineEditingElements(Simulation &sim)
{
    Define(sim, PT_DUST, TYPE_PART);
    Define(sim, PT_SAND, TYPE_PART);
    Define(sim, PT_WATR, TYPE_LIQUID);
    Define(sim, PT_OIL, TYPE_LIQUID);
    Define(sim, PT_GAS, TYPE_GAS);
    Define(sim, PT_METL, TYPE_SOLID | PROP_CONDUCTS);
    Define(sim, PT_PUMP, TYPE_SOLID);
    Define(sim, PT_GPMP, TYPE_SOLID);
    Define(sim, PT_INST, TYPE_SOLID);
    Define(sim, PT_SPRK, TYPE_SOLID);
    Define(sim, PT_PHOT, TYPE_ENERGY);
}

// Every pixel whose particle map holds a particle of this type (photon map for energy).
inline PixelSet PixelsOf(const Simulation &sim, int type)
{
    PixelSet pixels;
    const bool energy = sim.elements[type].Properties & TYPE_ENERGY;
    for (int y = 0; y < YRES; y++)
        for (int x = 0; x < XRES; x++)
            if (TYP(energy ? sim.photons[y][x] : sim.pmap[y][x]) == type)
                pixels.insert({x, y});
    return pixels;
}

// Empties the particle store and the maps without touching records or options.
inline void Reset(Simulation &sim)
{
    sim.Clear();
    sim.currentTick = 0;
    sim.lightningRecreate = 0;
    sim.replaceModeFlags = 0;
    sim.replaceModeSelected = 0;
    sim.gravityWallChanged = false;
}
} // namespace editing_test

// The base of the editing test suites: a shared simulation with the editing records,
// reset before each test.
class EditingTest : public SharedSimulationTest
{
protected:
    static void SetUpTestSuite()
    {
        SharedSimulationTest::SetUpTestSuite();
        editing_test::DefineEditingElements(*sim);
    }

    void SetUp() override { editing_test::Reset(*sim); }
};
