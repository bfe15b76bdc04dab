#include "simulation/elements/Element_PPIP.h"

#include "simulation/elements/ElementTypes.h"

Element_PPIP::Element_PPIP()
{
    Identifier = "DEFAULT_PT_PPIP";
    Name = "PPIP";
    MenuVisible = 1;
    Enabled = 1;
}
