/*
 * Sets up a liquid with no Update of its own, which turns into PT_PSTS above a pressure of 0.5 and
 * into PT_BRCK above 747 K.
 */
#include "simulation/elements/Element_PSTE.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_PSTE::Element_PSTE()
{
    Identifier = "DEFAULT_PT_PSTE";
    Name = "PSTE";
    Colour = 0xAA99AA;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    Hardness = 20;
    Weight = 31;
    Temperature = 293.15f;
    HeatConduct = 29;

    Description = "Colloid, Hardens under pressure.";
    Properties = TYPE_LIQUID;

    HighPressure = 0.5f;
    HighPressureTransition = PT_PSTS;
    HighTemperature = 747.0f;
    HighTemperatureTransition = PT_BRCK;
}
