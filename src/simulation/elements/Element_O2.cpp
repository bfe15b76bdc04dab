/*
 * Sets up oxygen and runs its two reactions. An update first looks for flames in the 5 x 5 square,
 * heating FIRE and burning the oxygen through the H2 helpers. It then tests heat, pressure and
 * gravity for fusion, which leaves BRMT in the oxygen's place and throws out energy particles and
 * plasma.
 */
#include "simulation/elements/Element_O2.h"

#include <cstdint>
#include <cstdlib>

#include "common/FloatConversion.h"
#include "simulation/MenuSection.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/BlockHoldsAnyOf.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_H2.h"

Element_O2::Element_O2()
{
    Identifier = "DEFAULT_PT_O2";
    Name = "OXYG";
    Colour = 0x80A0FF;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 2.0f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Diffusion = 3.0f;

    Hardness = 0;
    Weight = 1;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Oxygen gas. Ignites easily.";
    Properties = TYPE_GAS;

    LowTemperature = 90.0f;
    LowTemperatureTransition = PT_LO2;

    Element::Update = &Element_O2::Update;
}

namespace
{
// Strong enough a Newtonian field at (x, y) to fuse oxygen.
bool StrongField(const Simulation &sim, int x, int y)
{
    const int cell = (y / CELL) * XCELLS + x / CELL;
    const NewtonianGravity &gravity = *sim.newtonianGravity;
    // The whole parts of both components are compared as a sum: 10 and 10 make 20 and fail, -11
    // and 10 make 21 and pass. Widening to 64 bits lets abs take the lowest int without overflow.
    return std::abs(std::int64_t(TruncateToInt(gravity.gravityX[cell]))) +
               std::abs(std::int64_t(TruncateToInt(gravity.gravityY[cell]))) >
           20;
}
} // namespace

int Element_O2::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                       Particle *parts, int pmap[YRES][XRES])
{
    // Only flames react; most oxygen has none beside it and skips the scan.
    const bool flameNear = BlockHoldsAnyOf(pmap, x, y, PT_FIRE, PT_PLSM, PT_FIRE, PT_PLSM);
    for (int rx = -2; rx <= 2 && flameNear; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            // Nothing tests the bounds here, so the particle must be at least two pixels inside
            // the map.
            const int r = pmap[y + ry][x + rx];
            if ((!rx && !ry) || !r)
                continue;
            Particle &n = parts[ID(r)];
            if (TYP(r) == PT_FIRE)
            {
                n.temp += float(RandomInt() % 100);
                // Bit 1 of tmp overrides the random gain of 0 to 99 degrees with a fixed 3473 K.
                if (n.tmp & 1)
                    n.temp = 3473.0f;
                n.tmp |= 2;
                Element_H2::Burn(sim, i, x, y, 2);
            }
            else if (TYP(r) == PT_PLSM && !(n.tmp & 4))
                Element_H2::Burn(sim, i, x, y, 2);
        }
    float &pressure = sim->pressure[y / CELL][x / CELL];
    // The random draw comes last, so it is made only when all other conditions hold; then one
    // frame in five fuses.
    if (parts[i].temp > 9973.15f && pressure > 250.0f && StrongField(*sim, x, y) && RandomInt() % 5 == 0)
    {
        // Giving slot i instead of -1 puts the BRMT into the oxygen's own slot, so parts[i] below
        // is already the BRMT.
        sim->CreatePart(i, x, y, PT_BRMT);
        Element_H2::FusionProduct(sim, x, y, PT_NEUT, MAX_TEMP);
        const int photon = Element_H2::FusionProduct(sim, x, y, PT_PHOT, MAX_TEMP);
        // A negative index means that no photon was made, and it must not be used on parts.
        if (photon >= 0)
            parts[photon].tmp = 1;
        Element_H2::PlasmaBeside(sim, x, y, MAX_TEMP, PT_O2);
        Element_H2::FusionProduct(sim, x, y, PT_GRVT, MAX_TEMP);
        parts[i].temp = MAX_TEMP;
        pressure = 256.0f;
    }
    return 0;
}
