/*
 * Sets up the white hole and, on each update, takes mass away from the gravity map at the
 * particle's place, so that Newtonian gravity pushes where mass would pull.
 */
#include "simulation/elements/Element_NWHL.h"

#include "simulation/Simulation.h"
#include "simulation/elements/Element_NBHL.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_NWHL::Element_NWHL()
{
    Identifier = "DEFAULT_PT_NWHL";
    Name = "WHOL";
    Colour = 0xFFFFFF;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 186;

    Description = "White hole, pushes away other particles with gravity. (Requires Newtonian gravity)";
    Element::Update = &Element_NWHL::Update;

}

int Element_NWHL::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    // The map holds one entry per cell, so particles sharing a cell add up. Strength is the
    // function of NBHL, and a change there alters this element too.
    sim->massMap[(y / CELL) * XCELLS + x / CELL] -= Element_NBHL::Strength(parts[i].tmp);
    return 0;
}
