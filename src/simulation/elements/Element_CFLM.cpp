#include "simulation/elements/Element_CFLM.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_CFLM::Element_CFLM()
{
    Identifier = "DEFAULT_PT_HFLM";
    Name = "CFLM";
    Colour = 0x8080FF;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    Advection = 0.9f;
    AirDrag = 0.04f;
    AirLoss = 0.97f;
    Loss = 0.2f;
    Gravity = -0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0005f;

    Falldown = 0;
    Hardness = 1;
    Weight = 2;
    Temperature = 0.0f;
    HeatConduct = 88;

    Description = "Sub-zero flame.";
    Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;
}
