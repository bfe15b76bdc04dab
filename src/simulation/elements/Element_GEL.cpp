#include "simulation/elements/Element_GEL.h"

#include "simulation/elements/ElementTypes.h"

Element_GEL::Element_GEL()
{
    Identifier = "DEFAULT_PT_GEL";
    Name = "GEL";
    MenuVisible = 1;
    Enabled = 1;
}
