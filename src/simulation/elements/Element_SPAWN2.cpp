#include "simulation/elements/Element_SPAWN2.h"

#include "simulation/elements/ElementTypes.h"

Element_SPAWN2::Element_SPAWN2()
{
    Identifier = "DEFAULT_PT_SPAWN2";
    Name = "SPWN2";
    MenuVisible = 1;
    Enabled = 1;
}
