/*
 * Sets the constants of a menu element with no behaviour of its own; Properties is left as the
 * base class has it.
 */
#include "simulation/elements/Element_LOVE.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_LOVE::Element_LOVE()
{
    Identifier = "DEFAULT_PT_LOVE";
    Name = "LOVE";
    Colour = 0xFF30FF;
    MenuVisible = 1;
    MenuSection = SC_CRACKER2;
    Enabled = 1;

    AirLoss = 0.0f;
    Loss = 0.0f;

    Hardness = 0;
    Weight = 100;
    Temperature = 373.0f;
    HeatConduct = 40;

    Description = "Love...";
}
