#include "simulation/elements/Element_WOOD.h"

#include "simulation/elements/ElementTypes.h"

Element_WOOD::Element_WOOD()
{
    Identifier = "DEFAULT_PT_WOOD";
    Name = "WOOD";
    MenuVisible = 1;
    Enabled = 1;
}
