#include "simulation/elements/Element_H2.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_H2::Element_H2()
{
    Identifier = "DEFAULT_PT_H2";
    Name = "HYGN";
    Colour = 0x5070FF;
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
    HeatConduct = 251;

    Description =
        "Hydrogen. Combusts with OXYG to make WATR. Undergoes fusion at high temperature and pressure.";
    Properties = TYPE_GAS;
}
