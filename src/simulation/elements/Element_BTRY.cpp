#include "simulation/elements/Element_BTRY.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_BTRY::Element_BTRY()
{
    Identifier = "DEFAULT_PT_BTRY";
    Name = "BTRY";
    Colour = 0x858505;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Battery. Generates infinite electricity.";
    Properties = TYPE_SOLID;

    HighTemperature = 2273.0f;
    HighTemperatureTransition = PT_PLSM;
}
