/*
 * Sets up the fourth shield level and its scan of the eight surrounding cells. Rarely, it puts a
 * SHLD1 into an empty cell and drops to SHLD2 itself. While its life is above 3 it lifts SHLD2
 * neighbours to SHLD3, and at life zero it answers sparks with SparkFill.
 */
#include "simulation/elements/Element_SHLD4.h"

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_SHLD1.h"

Element_SHLD4::Element_SHLD4()
{
    Identifier = "DEFAULT_PT_SHLD4";
    Name = "SHD4";
    Colour = 0x212121;
    MenuVisible = 0;
    MenuSection = SC_CRACKER2;
    Enabled = 1;

    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description = "Shield lvl 4.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC;

    HighPressure = 40.0f;
    HighPressureTransition = PT_NONE;

    Element::Update = &Element_SHLD4::Update;
}

int Element_SHLD4::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                          Particle *parts, int pmap[YRES][XRES])
{
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            if (!rx && !ry)
                continue;
            const int r = pmap[y + ry][x + rx];
            if (!r)
            {
                // The roll is made for each empty neighbour, so a shield with eight empty cells
                // around it has about 8 chances in 5500 per update.
                if (RandomInt() % 5500 == 0)
                {
                    const int n = sim->CreatePart(-1, x + rx, y + ry, PT_SHLD1);
                    // The level is given up only when a SHLD1 was really made; a negative result
                    // is no index for the life write below.
                    if (n >= 0)
                    {
                        parts[n].life = 7;
                        if (!Becomes(sim, i, x, y, PT_SHLD2))
                            return 1;
                    }
                }
                continue;
            }
            if (TYP(r) == PT_SHLD2 && parts[i].life > 3)
            {
                if (Becomes(sim, ID(r), x + rx, y + ry, PT_SHLD3))
                    parts[ID(r)].life = 7;
            }
            else if (TYP(r) == PT_SPRK && parts[i].life == 0)
                Element_SHLD1::SparkFill(sim, x + rx, y + ry, 7);
        }
    return 0;
}
