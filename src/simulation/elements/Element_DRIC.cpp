#include "simulation/elements/Element_DRIC.h"

#include "simulation/elements/ElementTypes.h"

Element_DRIC::Element_DRIC()
{
    Identifier = "DEFAULT_PT_DRIC";
    Name = "DRIC";
    MenuVisible = 1;
    Enabled = 1;
}
