#include "simulation/elements/Element_OIL.h"

#include "simulation/elements/ElementTypes.h"

Element_OIL::Element_OIL()
{
    Identifier = "DEFAULT_PT_OIL";
    Name = "OIL";
    MenuVisible = 1;
    Enabled = 1;
}
