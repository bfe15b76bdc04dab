#include "simulation/elements/Element_SPRK.h"

#include "simulation/elements/ElementTypes.h"

Element_SPRK::Element_SPRK()
{
    Identifier = "DEFAULT_PT_SPRK";
    Name = "SPRK";
    MenuVisible = 1;
    Enabled = 1;
}
