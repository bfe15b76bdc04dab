#include "simulation/elements/Element_GRAV.h"

#include "simulation/elements/ElementTypes.h"

Element_GRAV::Element_GRAV()
{
    Identifier = "DEFAULT_PT_GRAV";
    Name = "GRAV";
    MenuVisible = 1;
    Enabled = 1;
}
