#include "simulation/elements/Element_BVBR.h"

#include "simulation/elements/ElementTypes.h"

Element_BVBR::Element_BVBR()
{
    Identifier = "DEFAULT_PT_BVBR";
    Name = "BVBR";
    MenuVisible = 1;
    Enabled = 1;
}
