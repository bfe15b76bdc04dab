#include "simulation/elements/Element_NBLE.h"

#include "simulation/elements/ElementTypes.h"

Element_NBLE::Element_NBLE()
{
    Identifier = "DEFAULT_PT_NBLE";
    Name = "NBLE";
    MenuVisible = 1;
    Enabled = 1;
}
