/*
 * Sets up oil as a light, flammable liquid described wholly by its settings. It turns into GAS
 * past 333 K, which is less than 38 K above its spawn temperature, so mild heating is enough.
 */
#include "simulation/elements/Element_OIL.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_OIL::Element_OIL()
{
    Identifier = "DEFAULT_PT_OIL";
    Name = "OIL";
    Colour = 0x404010;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    Flammable = 20;
    Hardness = 5;
    Weight = 20;
    Temperature = 295.15f;
    HeatConduct = 42;

    Description =
        "Flammable, turns into GAS at low pressure or high temperature. Can be formed with NEUT and NITR.";
    Properties = TYPE_LIQUID | PROP_NEUTPASS;

    HighTemperature = 333.0f;
    HighTemperatureTransition = PT_GAS;
}
