#include "simulation/elements/Element_PLSM.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_PLSM::Element_PLSM()
{
    Identifier = "DEFAULT_PT_PLSM";
    Name = "PLSM";
    Colour = 0xBB99FF;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 0.9f;
    AirDrag = 0.04f;
    AirLoss = 0.97f;
    Loss = 0.2f;
    Gravity = -0.1f;
    Diffusion = 0.3f;
    HotAir = 0.001f;

    Falldown = 0;
    Hardness = 0;
    Weight = 1;
    Temperature = 10273.15f;
    HeatConduct = 5;

    Description = "Plasma, extremely hot.";
    Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;
}
