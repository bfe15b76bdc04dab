#include "simulation/elements/Element_INWR.h"

#include "simulation/elements/ElementTypes.h"

Element_INWR::Element_INWR()
{
    Identifier = "DEFAULT_PT_INWR";
    Name = "INWR";
    MenuVisible = 1;
    Enabled = 1;
}
