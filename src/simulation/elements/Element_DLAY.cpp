#include "simulation/elements/Element_DLAY.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_DLAY::Element_DLAY()
{
    Identifier = "DEFAULT_PT_DLAY";
    Name = "DLAY";
    Colour = 0x753590;
    MenuVisible = 1;
    MenuSection = SC_POWERED;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 277.15f;
    HeatConduct = 0;

    Description = "Conducts with temperature-dependent delay. (use HEAT/COOL).";
    Properties = TYPE_SOLID;
}
