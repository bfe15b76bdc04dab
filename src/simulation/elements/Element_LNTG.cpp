/*
 * Sets the constants of liquid nitrogen, whose behaviour here is purely a matter of properties and
 * temperature transitions.
 */
#include "simulation/elements/Element_LNTG.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_LNTG::Element_LNTG()
{
    Identifier = "DEFAULT_PT_LNTG";
    Name = "LN2";
    Colour = 0x80A0DF;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    Hardness = 0;
    Weight = 30;
    Temperature = 70.15f;
    HeatConduct = 70;

    Description = "Liquid Nitrogen. Very cold, disappears whenever it touches anything warmer.";
    Properties = TYPE_LIQUID;

    // The starting 70.15 lies between both limits, so fresh liquid is stable; passing 77 leads to
    // PT_NONE, which removes it.
    LowTemperature = 63.0f;
    LowTemperatureTransition = PT_NICE;
    HighTemperature = 77.0f;
    HighTemperatureTransition = PT_NONE;
}
