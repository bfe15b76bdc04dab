#include "simulation/elements/Element_LOVE.h"

#include "simulation/elements/ElementTypes.h"

Element_LOVE::Element_LOVE()
{
    Identifier = "DEFAULT_PT_LOVE";
    Name = "LOVE";
    MenuVisible = 1;
    Enabled = 1;
}
