#include "simulation/elements/Element_POLO.h"

#include "simulation/elements/ElementTypes.h"

Element_POLO::Element_POLO()
{
    Identifier = "DEFAULT_PT_POLO";
    Name = "POLO";
    MenuVisible = 1;
    Enabled = 1;
}
