#include "simulation/elements/Element_BOYL.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_BOYL::Element_BOYL()
{
    Identifier = "DEFAULT_PT_BOYL";
    Name = "BOYL";
    Colour = 0x0A3200;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Diffusion = 0.18f;

    Hardness = 1;
    Weight = 1;
    Temperature = 297.15f;
    HeatConduct = 42;

    Description = "Boyle, variable pressure gas. Expands when heated.";
    Properties = TYPE_GAS;
}
