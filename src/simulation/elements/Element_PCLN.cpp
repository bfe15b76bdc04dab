#include "simulation/elements/Element_PCLN.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_PCLN::Element_PCLN()
{
    Identifier = "DEFAULT_PT_PCLN";
    Name = "PCLN";
    Colour = 0x3B3B0A;
    MenuVisible = 1;
    MenuSection = SC_POWERED;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Powered clone. When activated, duplicates any particles it touches.";
    Properties = TYPE_SOLID | PROP_NOCTYPEDRAW;
}
