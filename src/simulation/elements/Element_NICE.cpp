#include "simulation/elements/Element_NICE.h"

#include "simulation/elements/ElementTypes.h"

Element_NICE::Element_NICE()
{
    Identifier = "DEFAULT_PT_NICE";
    Name = "NICE";
    MenuVisible = 1;
    Enabled = 1;
}
