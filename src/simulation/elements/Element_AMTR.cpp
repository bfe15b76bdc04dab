#include "simulation/elements/Element_AMTR.h"

#include "simulation/elements/ElementTypes.h"

Element_AMTR::Element_AMTR()
{
    Identifier = "DEFAULT_PT_AMTR";
    Name = "AMTR";
    MenuVisible = 1;
    Enabled = 1;
}
