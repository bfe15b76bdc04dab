#include "simulation/elements/Element_BIZR.h"

#include "simulation/elements/ElementTypes.h"

Element_BIZR::Element_BIZR()
{
    Identifier = "DEFAULT_PT_BIZR";
    Name = "BIZR";
    MenuVisible = 1;
    Enabled = 1;
}
