#include "simulation/elements/Element_VINE.h"

#include "simulation/elements/ElementTypes.h"

Element_VINE::Element_VINE()
{
    Identifier = "DEFAULT_PT_VINE";
    Name = "VINE";
    MenuVisible = 1;
    Enabled = 1;
}
