#include "simulation/elements/Element_BIZRS.h"

#include "simulation/elements/ElementTypes.h"

Element_BIZRS::Element_BIZRS()
{
    Identifier = "DEFAULT_PT_BIZRS";
    Name = "BIZS";
    MenuVisible = 1;
    Enabled = 1;
}
