/*
 * A growing tip that leaves PLNT behind it. Each update picks one neighbouring cell at random; if
 * it is empty, a new VINE is made there and the old particle turns into PLNT, which hands growth
 * on to the new tip.
 */
#include "simulation/elements/Element_VINE.h"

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

Element_VINE::Element_VINE()
{
    Identifier = "DEFAULT_PT_VINE";
    Name = "VINE";
    Colour = 0x079A00;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.95f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 0;
    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Hardness = 10;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 65;

    Description = "Vine, can grow along WOOD.";
    Properties = TYPE_SOLID;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 573.0f;
    HighTemperatureTransition = PT_FIRE;

    Element::Update = &Element_VINE::Update;
}

int Element_VINE::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    const int r = RandomInt();
    // Both offsets come from one draw, and when both are 0 nothing grows in this step.
    const int rx = r % 3 - 1, ry = (r >> 2) % 3 - 1;
    if (rx || ry)
    {
        // About 1 in 15 of these steps ends the tip without a successor, so growth dies out by
        // chance.
        if ((r >> 4) % 15 == 0)
        {
            if (!Becomes(sim, i, x, y, PT_PLNT))
                return 1;
        }
        else if (!pmap[y + ry][x + rx])
        {
            // The new tip comes first, so a failed creation leaves this particle as VINE, able to
            // try again.
            const int tip = sim->CreatePart(-1, x + rx, y + ry, PT_VINE);
            if (tip < 0)
                return 0;
            parts[tip].temp = self.temp;
            if (!Becomes(sim, i, x, y, PT_PLNT))
                return 1;
        }
    }
    // tmp2 keeps the highest temperature above 350 K in whole degrees, so 400.7 is stored as 400,
    // and cooling does not lower it.
    if (self.temp > 350.0f && self.temp > float(self.tmp2))
        self.tmp2 = TruncateToInt(self.temp);
    return 0;
}
