#include "simulation/elements/Element_CAUS.h"

#include "simulation/elements/ElementTypes.h"

Element_CAUS::Element_CAUS()
{
    Identifier = "DEFAULT_PT_CAUS";
    Name = "CAUS";
    MenuVisible = 1;
    Enabled = 1;
}
