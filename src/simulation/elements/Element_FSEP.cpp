#include "simulation/elements/Element_FSEP.h"

#include "simulation/elements/ElementTypes.h"

Element_FSEP::Element_FSEP()
{
    Identifier = "DEFAULT_PT_FSEP";
    Name = "FSEP";
    MenuVisible = 1;
    Enabled = 1;
}
