#include "simulation/elements/Element_CLST.h"

#include "simulation/elements/ElementTypes.h"

Element_CLST::Element_CLST()
{
    Identifier = "DEFAULT_PT_CLST";
    Name = "CLST";
    MenuVisible = 1;
    Enabled = 1;
}
