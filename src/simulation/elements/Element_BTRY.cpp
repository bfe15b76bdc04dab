#include "simulation/elements/Element_BTRY.h"

#include "simulation/elements/ElementTypes.h"

Element_BTRY::Element_BTRY()
{
    Identifier = "DEFAULT_PT_BTRY";
    Name = "BTRY";
    MenuVisible = 1;
    Enabled = 1;
}
