#include "simulation/elements/Element_GPMP.h"

#include "simulation/elements/ElementTypes.h"

Element_GPMP::Element_GPMP()
{
    Identifier = "DEFAULT_PT_GPMP";
    Name = "GPMP";
    MenuVisible = 1;
    Enabled = 1;
}
