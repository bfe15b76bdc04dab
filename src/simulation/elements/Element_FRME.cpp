#include "simulation/elements/Element_FRME.h"

#include "simulation/elements/ElementTypes.h"

Element_FRME::Element_FRME()
{
    Identifier = "DEFAULT_PT_FRME";
    Name = "FRME";
    MenuVisible = 1;
    Enabled = 1;
}
