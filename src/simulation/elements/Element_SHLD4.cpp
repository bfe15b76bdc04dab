#include "simulation/elements/Element_SHLD4.h"

#include "simulation/elements/ElementTypes.h"

Element_SHLD4::Element_SHLD4()
{
    Identifier = "DEFAULT_PT_SHLD4";
    Name = "SHD4";
    MenuVisible = 1;
    Enabled = 1;
}
