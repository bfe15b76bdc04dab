#include "simulation/elements/Element_FIRE.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_FIRE::Element_FIRE()
{
    Identifier = "DEFAULT_PT_FIRE";
    Name = "FIRE";
    Colour = 0xFF1000;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    Advection = 0.9f;
    AirDrag = 0.04f;
    AirLoss = 0.97f;
    Loss = 0.2f;
    Gravity = -0.1f;
    Diffusion = 0.0f;
    HotAir = 0.001f;

    Falldown = 1;
    Hardness = 1;
    Weight = 2;
    Temperature = 695.15f;
    HeatConduct = 88;

    Description = "Ignites flammable materials. Heats air.";
    Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;

    HighTemperature = 2773.0f;
    HighTemperatureTransition = PT_PLSM;
}
