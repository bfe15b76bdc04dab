#include "simulation/elements/Element_BOYL.h"

#include "simulation/elements/ElementTypes.h"

Element_BOYL::Element_BOYL()
{
    Identifier = "DEFAULT_PT_BOYL";
    Name = "BOYL";
    MenuVisible = 1;
    Enabled = 1;
}
