#include "simulation/elements/Element_LIFE.h"

#include "simulation/elements/ElementTypes.h"

Element_LIFE::Element_LIFE()
{
    Identifier = "DEFAULT_PT_LIFE";
    Name = "LIFE";
    MenuVisible = 1;
    Enabled = 1;
}
