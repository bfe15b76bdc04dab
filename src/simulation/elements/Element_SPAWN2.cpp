/*
 * Sets up the solid that marks the STK2 spawn point, with the same values as SPAWN apart from its
 * names and description.
 */
#include "simulation/elements/Element_SPAWN2.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_SPAWN2::Element_SPAWN2()
{
    Identifier = "DEFAULT_PT_SPAWN2";
    Name = "SPWN2";
    Colour = 0xAAAAAA;
    MenuVisible = 0;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description = "STK2 spawn point.";
    Properties = TYPE_SOLID;
}
