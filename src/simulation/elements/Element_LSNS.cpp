#include "simulation/elements/Element_LSNS.h"

#include "simulation/elements/ElementTypes.h"

Element_LSNS::Element_LSNS()
{
    Identifier = "DEFAULT_PT_LSNS";
    Name = "LSNS";
    MenuVisible = 1;
    Enabled = 1;
}
