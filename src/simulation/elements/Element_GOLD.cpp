#include "simulation/elements/Element_GOLD.h"

#include "simulation/elements/ElementTypes.h"

Element_GOLD::Element_GOLD()
{
    Identifier = "DEFAULT_PT_GOLD";
    Name = "GOLD";
    MenuVisible = 1;
    Enabled = 1;
}
