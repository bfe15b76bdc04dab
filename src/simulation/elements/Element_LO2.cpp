/*
 * Sets the constants of liquid oxygen, which boils into O2 above 90.1 and starts at 80.
 */
#include "simulation/elements/Element_LO2.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_LO2::Element_LO2()
{
    Identifier = "DEFAULT_PT_LO2";
    Name = "LOXY";
    Colour = 0x80A0EF;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    // Exceeds the 0 to 999 draw that lightning makes, so at zero pressure that draw succeeds every
    // time.
    Flammable = 5000;
    Hardness = 0;
    Weight = 30;
    Temperature = 80.0f;
    HeatConduct = 70;

    Description = "Liquid Oxygen. Very cold. Reacts with fire.";
    Properties = TYPE_LIQUID;

    HighTemperature = 90.1f;
    HighTemperatureTransition = PT_O2;
}
