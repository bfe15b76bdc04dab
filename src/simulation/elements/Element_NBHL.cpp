#include "simulation/elements/Element_NBHL.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_NBHL::Element_NBHL()
{
    Identifier = "DEFAULT_PT_NBHL";
    Name = "BHOL";
    Colour = 0x202020;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 186;

    Description = "Black hole, sucks in particles using gravity. (Requires Newtonian gravity)";
}
