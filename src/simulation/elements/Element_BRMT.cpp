#include "simulation/elements/Element_BRMT.h"

#include "simulation/elements/ElementTypes.h"

Element_BRMT::Element_BRMT()
{
    Identifier = "DEFAULT_PT_BRMT";
    Name = "BRMT";
    MenuVisible = 1;
    Enabled = 1;
}
