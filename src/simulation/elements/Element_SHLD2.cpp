#include "simulation/elements/Element_SHLD2.h"

#include "simulation/elements/ElementTypes.h"

Element_SHLD2::Element_SHLD2()
{
    Identifier = "DEFAULT_PT_SHLD2";
    Name = "SHD2";
    MenuVisible = 1;
    Enabled = 1;
}
