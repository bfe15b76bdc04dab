#include "simulation/elements/Element_DLAY.h"

#include "simulation/elements/ElementTypes.h"

Element_DLAY::Element_DLAY()
{
    Identifier = "DEFAULT_PT_DLAY";
    Name = "DLAY";
    MenuVisible = 1;
    Enabled = 1;
}
