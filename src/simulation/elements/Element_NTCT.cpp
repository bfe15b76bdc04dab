/*
 * Sets up a conducting solid that loses heat by itself, frame after frame, and turns into LAVA
 * past 1687 K.
 */
#include "simulation/elements/Element_NTCT.h"

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_NTCT::Element_NTCT()
{
    Identifier = "DEFAULT_PT_NTCT";
    Name = "NTCT";
    Colour = 0x505040;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Meltable = 1;
    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Semi-conductor. Only conducts electricity when hot. (More than 100C)";
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;

    HighTemperature = 1687.0f;
    HighTemperatureTransition = PT_LAVA;

    // The qualified name is needed because the static Update of this class hides the inherited
    // pointer.
    Element::Update = &Element_NTCT::Update;
}

int Element_NTCT::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    // The step is not cut off at 295 K: 296 K drops to 293.5 K and then stays out of reach of this
    // cooling.
    if (parts[i].temp > 295.0f)
        parts[i].temp -= 2.5f;
    return 0;
}
