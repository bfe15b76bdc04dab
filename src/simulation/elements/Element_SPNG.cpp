#include "simulation/elements/Element_SPNG.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_SPNG::Element_SPNG()
{
    Identifier = "DEFAULT_PT_SPNG";
    Name = "SPNG";
    Colour = 0xFFBE30;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.0f;
    Loss = 0.0f;

    Flammable = 20;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Sponge, absorbs water. Is not a moving solid.";
    Properties = TYPE_SOLID;

    HighTemperature = 2730.0f;
    HighTemperatureTransition = PT_FIRE;
}
