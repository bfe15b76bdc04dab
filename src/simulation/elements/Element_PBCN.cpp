#include "simulation/elements/Element_PBCN.h"

#include "simulation/elements/ElementTypes.h"

Element_PBCN::Element_PBCN()
{
    Identifier = "DEFAULT_PT_PBCN";
    Name = "PBCN";
    MenuVisible = 1;
    Enabled = 1;
}
