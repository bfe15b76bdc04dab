#include "simulation/elements/Element_WIRE.h"

#include "simulation/elements/ElementTypes.h"

Element_WIRE::Element_WIRE()
{
    Identifier = "DEFAULT_PT_WIRE";
    Name = "WWLD";
    MenuVisible = 1;
    Enabled = 1;
}
