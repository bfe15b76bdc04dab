#include "simulation/elements/Element_116.h"

#include "simulation/elements/ElementTypes.h"

Element_116::Element_116()
{
    Identifier = "DEFAULT_PT_116";
    Name = "EQVE";
    MenuVisible = 1;
    Enabled = 1;
}
