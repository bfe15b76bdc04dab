#include "simulation/elements/Element_STKM.h"

#include "simulation/elements/ElementTypes.h"

Element_STKM::Element_STKM()
{
    Identifier = "DEFAULT_PT_STKM";
    Name = "STKM";
    MenuVisible = 1;
    Enabled = 1;
}
