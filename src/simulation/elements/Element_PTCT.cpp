#include "simulation/elements/Element_PTCT.h"

#include "simulation/elements/ElementTypes.h"

Element_PTCT::Element_PTCT()
{
    Identifier = "DEFAULT_PT_PTCT";
    Name = "PTCT";
    MenuVisible = 1;
    Enabled = 1;
}
