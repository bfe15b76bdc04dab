#include "simulation/elements/Element_NONE.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_NONE::Element_NONE()
{
    Identifier = "DEFAULT_PT_NONE";
    Name = "";
    Colour = 0x000000;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description = "Erases particles.";
    Properties = 0;
}
