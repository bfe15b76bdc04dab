#include "simulation/elements/Element_RIME.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_RIME::Element_RIME()
{
    Identifier = "DEFAULT_PT_RIME";
    Name = "RIME";
    Colour = 0xCCCCCC;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.0f;
    Loss = 0.0f;

    Weight = 100;
    Temperature = 243.15f;
    HeatConduct = 100;

    Description = "Solid, created when steam cools rapidly and goes through sublimation.";
    Properties = TYPE_SOLID;

    HighTemperature = 273.15f;
    HighTemperatureTransition = PT_WATR;
}
