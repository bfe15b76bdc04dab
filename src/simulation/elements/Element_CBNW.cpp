#include "simulation/elements/Element_CBNW.h"

#include "simulation/elements/ElementTypes.h"

Element_CBNW::Element_CBNW()
{
    Identifier = "DEFAULT_PT_CBNW";
    Name = "BUBW";
    MenuVisible = 1;
    Enabled = 1;
}
