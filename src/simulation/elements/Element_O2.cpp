#include "simulation/elements/Element_O2.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_O2::Element_O2()
{
    Identifier = "DEFAULT_PT_O2";
    Name = "OXYG";
    Colour = 0x80A0FF;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 2.0f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Diffusion = 3.0f;

    Hardness = 0;
    Weight = 1;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Oxygen gas. Ignites easily.";
    Properties = TYPE_GAS;

    LowTemperature = 90.0f;
    LowTemperatureTransition = PT_LO2;
}
