#include "simulation/elements/Element_BCOL.h"

#include "simulation/elements/ElementTypes.h"

Element_BCOL::Element_BCOL()
{
    Identifier = "DEFAULT_PT_BCOL";
    Name = "BCOL";
    MenuVisible = 1;
    Enabled = 1;
}
