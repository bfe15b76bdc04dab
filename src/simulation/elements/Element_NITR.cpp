#include "simulation/elements/Element_NITR.h"

#include "simulation/elements/ElementTypes.h"

Element_NITR::Element_NITR()
{
    Identifier = "DEFAULT_PT_NITR";
    Name = "NITR";
    MenuVisible = 1;
    Enabled = 1;
}
