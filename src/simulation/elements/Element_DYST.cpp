#include "simulation/elements/Element_DYST.h"

#include "simulation/elements/ElementTypes.h"

Element_DYST::Element_DYST()
{
    Identifier = "DEFAULT_PT_DYST";
    Name = "DYST";
    MenuVisible = 1;
    Enabled = 1;
}
