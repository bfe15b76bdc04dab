#include "simulation/elements/Element_SHLD3.h"

#include "simulation/elements/ElementTypes.h"

Element_SHLD3::Element_SHLD3()
{
    Identifier = "DEFAULT_PT_SHLD3";
    Name = "SHD3";
    MenuVisible = 1;
    Enabled = 1;
}
