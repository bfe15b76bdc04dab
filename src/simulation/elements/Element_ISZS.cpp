#include "simulation/elements/Element_ISZS.h"

#include "simulation/elements/ElementTypes.h"

Element_ISZS::Element_ISZS()
{
    Identifier = "DEFAULT_PT_ISZS";
    Name = "ISZS";
    MenuVisible = 1;
    Enabled = 1;
}
