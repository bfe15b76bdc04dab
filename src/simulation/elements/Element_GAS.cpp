#include "simulation/elements/Element_GAS.h"

#include "simulation/elements/ElementTypes.h"

Element_GAS::Element_GAS()
{
    Identifier = "DEFAULT_PT_GAS";
    Name = "GAS";
    MenuVisible = 1;
    Enabled = 1;
}
