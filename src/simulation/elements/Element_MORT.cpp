#include "simulation/elements/Element_MORT.h"

#include "simulation/elements/ElementTypes.h"

Element_MORT::Element_MORT()
{
    Identifier = "DEFAULT_PT_MORT";
    Name = "MORT";
    MenuVisible = 1;
    Enabled = 1;
}
