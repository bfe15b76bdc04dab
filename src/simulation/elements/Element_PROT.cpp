#include "simulation/elements/Element_PROT.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_PROT::Element_PROT()
{
    Identifier = "DEFAULT_PT_PROT";
    Name = "PROT";
    Colour = 0x990000;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Collision = -0.99f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Hardness = 0;
    Weight = -1;
    Temperature = 295.15f;
    HeatConduct = 61;

    Description = "Protons. Transfer heat to materials, and removes sparks.";
    Properties = TYPE_ENERGY;
}
