#include "simulation/elements/Element_TSNS.h"

#include "simulation/elements/ElementTypes.h"

Element_TSNS::Element_TSNS()
{
    Identifier = "DEFAULT_PT_TSNS";
    Name = "TSNS";
    MenuVisible = 1;
    Enabled = 1;
}
