/*
 * Fills in the constants of a light, flammable powder that lets neutrons pass. It sets no
 * temperature or pressure transition, and clears Graphics so that no drawing function of its own
 * applies.
 */
#include "simulation/elements/Element_SAWD.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_SAWD::Element_SAWD()
{
    Identifier = "DEFAULT_PT_SAWD";
    Name = "SAWD";
    Colour = 0xF0F0A0;
    MenuVisible = 1;
    MenuSection = SC_POWDERS;
    Enabled = 1;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Gravity = 0.1f;

    Falldown = 1;
    Flammable = 10;
    Weight = 18;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Sawdust. Floats on water.";
    Properties = TYPE_PART | PROP_NEUTPASS;

    Graphics = nullptr;
}
