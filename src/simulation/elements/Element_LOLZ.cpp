/*
 * Sets the constants of a menu element without update or drawing code; Properties is not assigned
 * and keeps the base class's value.
 */
#include "simulation/elements/Element_LOLZ.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_LOLZ::Element_LOLZ()
{
    Identifier = "DEFAULT_PT_LOLZ";
    Name = "LOLZ";
    Colour = 0x569212;
    MenuVisible = 1;
    MenuSection = SC_CRACKER2;
    Enabled = 1;

    AirLoss = 0.0f;
    Loss = 0.0f;

    Hardness = 0;
    Weight = 100;
    Temperature = 373.0f;
    HeatConduct = 40;

    Description = "Lolz";
}
