#include "simulation/elements/Element_ACEL.h"

#include "simulation/elements/ElementTypes.h"

Element_ACEL::Element_ACEL()
{
    Identifier = "DEFAULT_PT_ACEL";
    Name = "ACEL";
    MenuVisible = 1;
    Enabled = 1;
}
