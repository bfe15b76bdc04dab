#include "simulation/elements/Element_ISOZ.h"

#include "simulation/elements/ElementTypes.h"

Element_ISOZ::Element_ISOZ()
{
    Identifier = "DEFAULT_PT_ISOZ";
    Name = "ISOZ";
    MenuVisible = 1;
    Enabled = 1;
}
