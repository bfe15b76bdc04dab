/*
 * Sets up a flammable gas through property values alone. No Update or Graphics is installed here,
 * so its behaviour rests on these numbers.
 */
#include "simulation/elements/Element_GAS.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_GAS::Element_GAS()
{
    Identifier = "DEFAULT_PT_GAS";
    Name = "GAS";
    Colour = 0xE0FF20;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Diffusion = 0.75f;
    HotAir = 0.001f;

    Flammable = 600;
    Hardness = 1;
    Weight = 1;
    Temperature = 297.15f;
    HeatConduct = 42;

    Description = "Diffuses quickly and is flammable. Liquefies into OIL under pressure.";
    Properties = TYPE_GAS | PROP_NEUTPASS;

    // Each threshold works with the transition beneath it; 573.0 K is about 300 °C.
    HighPressure = 6.0f;
    HighPressureTransition = PT_OIL;
    HighTemperature = 573.0f;
    HighTemperatureTransition = PT_FIRE;
}
