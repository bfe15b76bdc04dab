#include "simulation/elements/Element_DRAY.h"

#include "simulation/elements/ElementTypes.h"

Element_DRAY::Element_DRAY()
{
    Identifier = "DEFAULT_PT_DRAY";
    Name = "DRAY";
    MenuVisible = 1;
    Enabled = 1;
}
