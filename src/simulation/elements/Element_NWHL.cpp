#include "simulation/elements/Element_NWHL.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_NWHL::Element_NWHL()
{
    Identifier = "DEFAULT_PT_NWHL";
    Name = "WHOL";
    Colour = 0xFFFFFF;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 186;

    Description = "White hole, pushes away other particles with gravity. (Requires Newtonian gravity)";
}
