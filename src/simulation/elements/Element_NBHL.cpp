/*
 * Makes a particle act as a gravity source by adding mass to the cell it occupies, every update,
 * in an amount derived from tmp.
 */
#include "simulation/elements/Element_NBHL.h"

#include "simulation/Simulation.h"
#include "common/Numeric.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_NBHL::Element_NBHL()
{
    Identifier = "DEFAULT_PT_NBHL";
    Name = "BHOL";
    Colour = 0x202020;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 186;

    Description = "Black hole, sucks in particles using gravity. (Requires Newtonian gravity)";
    Element::Update = &Element_NBHL::Update;

}

float Element_NBHL::Strength(int tmp)
{
    // A tmp of 5000 gives 5.0; 60000 is capped at 51.2, and small or negative values give 0.1.
    return tmp ? Clamp(float(tmp) * 0.001f, 0.1f, 51.2f) : 0.1f;
}

int Element_NBHL::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    // The map is row by row, one entry per cell; adding lets several holes in a cell combine.
    sim->massMap[(y / CELL) * XCELLS + x / CELL] += Strength(parts[i].tmp);
    return 0;
}
