#include "simulation/elements/Element_146.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

// The number BRAN had in old saves; kept as a disabled record so that nothing
// creates it, while the legacy reader maps the number to LIFE.
Element_146::Element_146()
{
    Identifier = "DEFAULT_PT_146";
    Name = "BRAN";
    Colour = 0xCCCC00;
    MenuVisible = 0;
    MenuSection = SC_LIFE;
    Enabled = 0;

    AirLoss = 0.90f;
    Loss = 0.00f;

    Hardness = 0;
    Weight = 100;
    Temperature = 9000.0f;
    HeatConduct = 40;

    Description = "Brian 6 S6/B246/3";
    Properties = TYPE_SOLID | PROP_LIFE;
}
