#include "simulation/elements/Element_CONV.h"

#include "simulation/elements/ElementTypes.h"

Element_CONV::Element_CONV()
{
    Identifier = "DEFAULT_PT_CONV";
    Name = "CONV";
    MenuVisible = 1;
    Enabled = 1;
}
