#include "simulation/elements/Element_STKM2.h"

#include "simulation/elements/ElementTypes.h"

Element_STKM2::Element_STKM2()
{
    Identifier = "DEFAULT_PT_STKM2";
    Name = "STK2";
    MenuVisible = 1;
    Enabled = 1;
}
