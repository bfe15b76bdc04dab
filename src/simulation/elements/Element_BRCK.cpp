#include "simulation/elements/Element_BRCK.h"

#include "simulation/elements/ElementTypes.h"

Element_BRCK::Element_BRCK()
{
    Identifier = "DEFAULT_PT_BRCK";
    Name = "BRCK";
    MenuVisible = 1;
    Enabled = 1;
}
