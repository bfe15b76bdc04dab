#include "simulation/elements/Element_SPAWN.h"

#include "simulation/elements/ElementTypes.h"

Element_SPAWN::Element_SPAWN()
{
    Identifier = "DEFAULT_PT_SPAWN";
    Name = "SPWN";
    MenuVisible = 1;
    Enabled = 1;
}
