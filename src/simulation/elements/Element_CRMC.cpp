#include "simulation/elements/Element_CRMC.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_CRMC::Element_CRMC()
{
    Identifier = "DEFAULT_PT_CRMC";
    Name = "CRMC";
    Colour = 0xD6D1D4;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.0f;
    Loss = 0.0f;

    Hardness = 5;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 35;

    Description = "Ceramic. Gets stronger under pressure.";
    Properties = TYPE_SOLID | PROP_NEUTPASS;

    HighTemperature = 2887.15f;
    HighTemperatureTransition = ST;
}
