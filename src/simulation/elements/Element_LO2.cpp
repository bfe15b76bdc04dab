#include "simulation/elements/Element_LO2.h"

#include "simulation/elements/ElementTypes.h"

Element_LO2::Element_LO2()
{
    Identifier = "DEFAULT_PT_LO2";
    Name = "LOXY";
    MenuVisible = 1;
    Enabled = 1;
}
