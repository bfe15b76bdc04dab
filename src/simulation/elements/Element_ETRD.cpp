#include "simulation/elements/Element_ETRD.h"

#include "simulation/elements/ElementTypes.h"

Element_ETRD::Element_ETRD()
{
    Identifier = "DEFAULT_PT_ETRD";
    Name = "ETRD";
    MenuVisible = 1;
    Enabled = 1;
}
