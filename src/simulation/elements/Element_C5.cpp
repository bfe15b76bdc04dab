#include "simulation/elements/Element_C5.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_C5::Element_C5()
{
    Identifier = "DEFAULT_PT_C5";
    Name = "C-5";
    Colour = 0x2050E0;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 88;

    Description = "Cold explosive, set off by anything cold.";
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
}
