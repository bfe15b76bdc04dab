#include "simulation/elements/Element_LNTG.h"

#include "simulation/elements/ElementTypes.h"

Element_LNTG::Element_LNTG()
{
    Identifier = "DEFAULT_PT_LNTG";
    Name = "LN2";
    MenuVisible = 1;
    Enabled = 1;
}
