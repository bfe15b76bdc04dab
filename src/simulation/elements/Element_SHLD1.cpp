#include "simulation/elements/Element_SHLD1.h"

#include "simulation/elements/ElementTypes.h"

Element_SHLD1::Element_SHLD1()
{
    Identifier = "DEFAULT_PT_SHLD1";
    Name = "SHLD";
    MenuVisible = 1;
    Enabled = 1;
}
