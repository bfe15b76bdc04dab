/*
 * Registers steam as a gas and gives it a per-particle update. The constructor fills in the
 * property table and hooks Update in. Update scans the eight neighbours, may set the steam alight
 * beside PT_RBDM or PT_LRBD, and last of all cools very hot steam that carries PT_FIRE in ctype.
 */
#include "simulation/elements/Element_WTRV.h"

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

Element_WTRV::Element_WTRV()
{
    Identifier = "DEFAULT_PT_WTRV";
    Name = "WTRV";
    Colour = 0xA0A0FF;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = -0.1f;
    Diffusion = 0.75f;
    HotAir = 0.0003f;

    Falldown = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 4;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 1;
    Temperature = 395.15f;
    HeatConduct = 48;

    Description = "Steam. Produced from hot water.";
    Properties = TYPE_GAS;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = 371.0f;
    LowTemperatureTransition = ST;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;

    Element::Update = &Element_WTRV::Update;
}

int Element_WTRV::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (!r || (!rx && !ry))
                continue;
            // Each such neighbour gives its own 1 in 100 chance, and the random number is drawn
            // only when the other conditions hold.
            if ((TYP(r) == PT_RBDM || TYP(r) == PT_LRBD) && !sim->legacyEnable &&
                parts[i].temp > 285.15f && RandomInt() % 100 == 0)
            {
                // A false result ends the update with 1 before parts[i] is touched again.
                if (!Becomes(sim, i, x, y, PT_FIRE))
                    return 1;
                parts[i].life = 4;
                // This value also keeps the freshly lit particle out of the cooling step below,
                // which asks for PT_FIRE.
                parts[i].ctype = PT_WATR;
            }
        }
    // Takes off a thousandth per update, so 2000 becomes 1998, and stops once the temperature is
    // down to 1273.
    if (parts[i].temp > 1273.0f && parts[i].ctype == PT_FIRE)
        parts[i].temp = parts[i].temp * 0.999f;
    return 0;
}
