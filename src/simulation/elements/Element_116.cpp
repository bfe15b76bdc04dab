/*
 * Fills in the record of a powder without behaviour of its own: the constructor only sets
 * constants and assigns no Update or Graphics function.
 */
#include "simulation/elements/Element_116.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_116::Element_116()
{
    Identifier = "DEFAULT_PT_116";
    Name = "EQVE";
    Colour = 0xFFE0A0;
    MenuVisible = 0;
    MenuSection = SC_CRACKER2;
    Enabled = 1;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Gravity = 0.1f;

    Falldown = 1;
    Weight = 85;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "A failed shared velocity test.";
    Properties = TYPE_PART;
}
