/*
 * Sets up the third shield level and hands its whole update to a routine in Element_SHLD1, passing
 * the number and the shield types to use for this level.
 */
#include "simulation/elements/Element_SHLD3.h"

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_SHLD1.h"

Element_SHLD3::Element_SHLD3()
{
    Identifier = "DEFAULT_PT_SHLD3";
    Name = "SHD3";
    Colour = 0x444444;
    MenuVisible = 0;
    MenuSection = SC_CRACKER2;
    Enabled = 1;

    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description = "Shield lvl 3.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC;

    // The pressure limit climbs with the level: 15 for SHLD2, 25 here, 40 for SHLD4.
    HighPressure = 25.0f;
    HighPressureTransition = PT_NONE;

    Element::Update = &Element_SHLD3::Update;
}

int Element_SHLD3::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                          Particle *parts, int pmap[YRES][XRES])
{
    return Element_SHLD1::ThickShieldUpdate(sim, i, x, y, {2500, PT_SHLD1, PT_SHLD2, PT_SHLD4});
}
