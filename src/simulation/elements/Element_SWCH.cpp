#include "simulation/elements/Element_SWCH.h"

#include "simulation/elements/ElementTypes.h"

Element_SWCH::Element_SWCH()
{
    Identifier = "DEFAULT_PT_SWCH";
    Name = "SWCH";
    MenuVisible = 1;
    Enabled = 1;
}
