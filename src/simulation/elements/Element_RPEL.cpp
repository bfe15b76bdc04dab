#include "simulation/elements/Element_RPEL.h"

#include "simulation/elements/ElementTypes.h"

Element_RPEL::Element_RPEL()
{
    Identifier = "DEFAULT_PT_RPEL";
    Name = "RPEL";
    MenuVisible = 1;
    Enabled = 1;
}
