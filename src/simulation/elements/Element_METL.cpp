/*
 * Sets the constants of the basic metal conductor, which has no update code here.
 */
#include "simulation/elements/Element_METL.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_METL::Element_METL()
{
    Identifier = "DEFAULT_PT_METL";
    Name = "METL";
    Colour = 0x404060;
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

    Description = "The basic conductor. Meltable.";
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;

    // Melts to lava at 1273, far above its starting 295.15, so it is solid when placed.
    HighTemperature = 1273.0f;
    HighTemperatureTransition = PT_LAVA;
}
