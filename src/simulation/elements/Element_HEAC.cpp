#include "simulation/elements/Element_HEAC.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_HEAC::Element_HEAC()
{
    Identifier = "DEFAULT_PT_HEAC";
    Name = "HEAC";
    Colour = 0xCB6351;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Meltable = 1;
    Hardness = 0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Rapid heat conductor.";
    Properties = TYPE_SOLID;

    HighTemperature = 1887.15f;
    HighTemperatureTransition = NT;
}
