#include "simulation/elements/Element_BANG.h"

#include "simulation/elements/ElementTypes.h"

Element_BANG::Element_BANG()
{
    Identifier = "DEFAULT_PT_BANG";
    Name = "TNT";
    MenuVisible = 1;
    Enabled = 1;
}
