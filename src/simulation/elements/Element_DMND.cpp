/*
 * Configures diamond through property values alone. No Update or Graphics is assigned, so special
 * treatment comes from code that tests for PT_DMND.
 */
#include "simulation/elements/Element_DMND.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_DMND::Element_DMND()
{
    Identifier = "DEFAULT_PT_DMND";
    Name = "DMND";
    Colour = 0xCCFFFF;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 186;

    Description = "Diamond. Indestructible.";
}
