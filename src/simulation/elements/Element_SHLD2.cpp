#include "simulation/elements/Element_SHLD2.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_SHLD2::Element_SHLD2()
{
    Identifier = "DEFAULT_PT_SHLD2";
    Name = "SHD2";
    Colour = 0x777777;
    MenuVisible = 0;
    MenuSection = SC_CRACKER2;
    Enabled = 1;

    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description = "Shield lvl 2.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC;

    HighPressure = 15.0f;
    HighPressureTransition = PT_NONE;
}
