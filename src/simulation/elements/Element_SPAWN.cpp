/*
 * Sets up the solid that marks the STKM spawn point; it installs no Update or Graphics, so it only
 * supplies property values.
 */
#include "simulation/elements/Element_SPAWN.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_SPAWN::Element_SPAWN()
{
    Identifier = "DEFAULT_PT_SPAWN";
    Name = "SPWN";
    Colour = 0xAAAAAA;
    MenuVisible = 0;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description = "STKM spawn point.";
    Properties = TYPE_SOLID;
}
