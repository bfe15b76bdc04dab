#include "simulation/elements/Element_BRAY.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_BRAY::Element_BRAY()
{
    Identifier = "DEFAULT_PT_BRAY";
    Name = "BRAY";
    Colour = 0xFFFFFF;
    MenuVisible = 0;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Ray Point. Rays create points when they collide.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL;
}
