#include "simulation/elements/Element_WATR.h"

#include "simulation/elements/ElementTypes.h"

Element_WATR::Element_WATR()
{
    Identifier = "DEFAULT_PT_WATR";
    Name = "WATR";
    MenuVisible = 1;
    Enabled = 1;
}
