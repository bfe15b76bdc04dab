/*
 * Diesel: a light, flammable liquid described by constants alone, with no callbacks set here.
 */
#include "simulation/elements/Element_DESL.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_DESL::Element_DESL()
{
    Identifier = "DEFAULT_PT_DESL";
    Name = "DESL";
    Colour = 0x440000;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    Flammable = 2;
    Hardness = 5;
    Weight = 15;
    Temperature = 295.15f;
    HeatConduct = 42;

    Description = "Liquid diesel. Explodes under high pressure and temperatures.";
    Properties = TYPE_LIQUID;

    // Pressure and heat have separate limits, both leading to fire. From its starting temperature
    // the liquid is about 40 K short of the heat limit.
    HighPressure = 5.0f;
    HighPressureTransition = PT_FIRE;
    HighTemperature = 335.0f;
    HighTemperatureTransition = PT_FIRE;
}
