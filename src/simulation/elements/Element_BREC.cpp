#include "simulation/elements/Element_BREC.h"

#include "simulation/elements/ElementTypes.h"

Element_BREC::Element_BREC()
{
    Identifier = "DEFAULT_PT_BREC";
    Name = "BREL";
    MenuVisible = 1;
    Enabled = 1;
}
