#include "simulation/elements/Element_LCRY.h"

#include "simulation/elements/ElementTypes.h"

Element_LCRY::Element_LCRY()
{
    Identifier = "DEFAULT_PT_LCRY";
    Name = "LCRY";
    MenuVisible = 1;
    Enabled = 1;
}
