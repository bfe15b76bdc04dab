#include "simulation/elements/Element_VIRS.h"

#include "simulation/elements/ElementTypes.h"

Element_VIRS::Element_VIRS()
{
    Identifier = "DEFAULT_PT_VIRS";
    Name = "VIRS";
    MenuVisible = 1;
    Enabled = 1;
}
