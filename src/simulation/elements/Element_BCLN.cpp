#include "simulation/elements/Element_BCLN.h"

#include "simulation/elements/ElementTypes.h"

Element_BCLN::Element_BCLN()
{
    Identifier = "DEFAULT_PT_BCLN";
    Name = "BCLN";
    MenuVisible = 1;
    Enabled = 1;
}
