#include "simulation/elements/Element_GRAV.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_GRAV::Element_GRAV()
{
    Identifier = "DEFAULT_PT_GRAV";
    Name = "GRAV";
    Colour = 0x202020;
    MenuVisible = 1;
    MenuSection = SC_POWDERS;
    Enabled = 1;

    Advection = 0.7f;
    AirDrag = 0.0f;

    Falldown = 1;
    Flammable = 10;
    Weight = 85;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Very light dust. Changes colour based on velocity.";
    Properties = TYPE_PART | PROP_LIFE_DEC;
}
