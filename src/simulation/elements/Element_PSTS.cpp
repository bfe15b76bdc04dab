/*
 * Fills in the constants of a solid hidden from the menu that sets no update function; its one
 * transition, at a low pressure of 0.5, leads to PSTE.
 */
#include "simulation/elements/Element_PSTS.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_PSTS::Element_PSTS()
{
    Identifier = "DEFAULT_PT_PSTS";
    Name = "PSTS";
    Colour = 0x776677;
    MenuVisible = 0;
    MenuSection = SC_CRACKER;
    Enabled = 1;

    AirLoss = 0.0f;
    Loss = 0.0f;

    Hardness = 20;
    Weight = 100;
    Temperature = 293.15f;
    HeatConduct = 29;

    Description = "Solid form of PSTE.";
    Properties = TYPE_SOLID;

    LowPressure = 0.5f;
    LowPressureTransition = PT_PSTE;
}
