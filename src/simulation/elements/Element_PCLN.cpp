#include "simulation/elements/Element_PCLN.h"

#include "simulation/elements/ElementTypes.h"

Element_PCLN::Element_PCLN()
{
    Identifier = "DEFAULT_PT_PCLN";
    Name = "PCLN";
    MenuVisible = 1;
    Enabled = 1;
}
