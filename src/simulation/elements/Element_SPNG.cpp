#include "simulation/elements/Element_SPNG.h"

#include "simulation/elements/ElementTypes.h"

Element_SPNG::Element_SPNG()
{
    Identifier = "DEFAULT_PT_SPNG";
    Name = "SPNG";
    MenuVisible = 1;
    Enabled = 1;
}
