/*
 * A conducting metal that closes its air cell wherever it is thick enough. Update judges thickness
 * from the count of unlike neighbours and, in the middle range, from the four direct neighbours,
 * then marks the cell in the air and heat maps.
 */
#include "simulation/elements/Element_TTAN.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/Air.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_TTAN::Element_TTAN()
{
    Identifier = "DEFAULT_PT_TTAN";
    Name = "TTAN";
    Colour = 0x909090;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 1;
    Hardness = 50;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Titanium. Higher melting temperature than most other metals, blocks all air pressure.";
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 1941.0f;
    HighTemperatureTransition = PT_LAVA;

    Element::Update = &Element_TTAN::Update;
}

int Element_TTAN::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    // Two or fewer unlike neighbours count as solid, and a nonzero tmp forces the block whatever
    // surrounds the particle.
    bool blocks = unlikeNeighbourCount <= 2 || parts[i].tmp;
    if (!blocks && unlikeNeighbourCount <= 6)
    {
        // For counts of three to six, two direct TTAN neighbours decide. A count of 6 with TTAN
        // left and right blocks, while a count of 7 does not, whatever the direct neighbours are.
        const int direct = (TYP(pmap[y][x - 1]) == PT_TTAN) + (TYP(pmap[y - 1][x]) == PT_TTAN) +
                           (TYP(pmap[y + 1][x]) == PT_TTAN) + (TYP(pmap[y][x + 1]) == PT_TTAN);
        blocks = direct >= 2;
    }
    if (blocks)
    {
        // The frame rebuilds both maps from the walls, so the block lasts while the mass does.
        sim->air->airBlock[y / CELL][x / CELL] = 1;
        // The maps hold one entry per CELL by CELL square, so a single particle closes the whole
        // square it lies in.
        sim->air->heatBlock[y / CELL][x / CELL] = HEAT_BLOCKED;
    }
    return 0;
}
