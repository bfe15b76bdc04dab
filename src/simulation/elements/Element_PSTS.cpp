#include "simulation/elements/Element_PSTS.h"

#include "simulation/elements/ElementTypes.h"

Element_PSTS::Element_PSTS()
{
    Identifier = "DEFAULT_PT_PSTS";
    Name = "PSTS";
    MenuVisible = 1;
    Enabled = 1;
}
