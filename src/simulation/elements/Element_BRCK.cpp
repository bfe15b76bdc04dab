#include "simulation/elements/Element_BRCK.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_BRCK::Element_BRCK()
{
    Identifier = "DEFAULT_PT_BRCK";
    Name = "BRCK";
    Colour = 0x808080;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Brick, breakable building material.";
    Properties = TYPE_SOLID | PROP_HOT_GLOW;

    HighPressure = 8.8f;
    HighPressureTransition = PT_STNE;
    HighTemperature = 1223.0f;
    HighTemperatureTransition = PT_LAVA;
}
