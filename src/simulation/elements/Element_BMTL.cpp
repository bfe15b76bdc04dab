#include "simulation/elements/Element_BMTL.h"

#include "simulation/elements/ElementTypes.h"

Element_BMTL::Element_BMTL()
{
    Identifier = "DEFAULT_PT_BMTL";
    Name = "BMTL";
    MenuVisible = 1;
    Enabled = 1;
}
