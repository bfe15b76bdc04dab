/*
 * Registers yeast as a powder and drives its death and growth. Update first checks the eight
 * neighbours for PT_DYST, which can turn this particle into the same, and then tries to place new
 * yeast nearby if the temperature is right.
 */
#include "simulation/elements/Element_YEST.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_YEST::Element_YEST()
{
    Identifier = "DEFAULT_PT_YEST";
    Name = "YEST";
    Colour = 0xEEE0C0;
    MenuVisible = 1;
    MenuSection = SC_POWDERS;
    Enabled = 1;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 1;
    Flammable = 15;
    Explosive = 0;
    Meltable = 0;
    Hardness = 30;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 80;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Yeast, grows when warm (~37C).";
    Properties = TYPE_PART;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    // Heat is the second way to PT_DYST, beside the contact handled in Update.
    HighTemperature = 373.0f;
    HighTemperatureTransition = PT_DYST;

    Element::Update = &Element_YEST::Update;
}

int Element_YEST::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (!r || TYP(r) != PT_DYST || (!rx && !ry))
                continue;
            // Every PT_DYST neighbour gets its own 1 in 6 draw, so two of them give 11 in 36. The
            // draw is made before legacyEnable is read, so it uses up a random number in either
            // mode.
            if (RandomInt() % 6 == 0 && !sim->legacyEnable)
            {
                if (!Becomes(sim, i, x, y, PT_DYST))
                    return 1;
            }
        }
    // Both bounds are exclusive: at exactly 303 or 317 nothing grows.
    if (parts[i].temp > 303.0f && parts[i].temp < 317.0f)
    {
        const int h = RandomInt();
        const int q = RandomInt();
        // The remainders shift each axis by -1, 0 or 1: q = 5 leaves 2 and picks x + 1.
        sim->CreatePart(-1, x - 1 + q % 3, y + h % 3 - 1, PT_YEST);
    }
    return 0;
}
