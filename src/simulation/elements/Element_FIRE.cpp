#include "simulation/elements/Element_FIRE.h"

#include "simulation/elements/ElementTypes.h"

Element_FIRE::Element_FIRE()
{
    Identifier = "DEFAULT_PT_FIRE";
    Name = "FIRE";
    MenuVisible = 1;
    Enabled = 1;
}
