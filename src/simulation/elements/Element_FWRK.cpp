#include "simulation/elements/Element_FWRK.h"

#include "simulation/elements/ElementTypes.h"

Element_FWRK::Element_FWRK()
{
    Identifier = "DEFAULT_PT_FWRK";
    Name = "FWRK";
    MenuVisible = 1;
    Enabled = 1;
}
