#include "simulation/elements/Element_DMND.h"

#include "simulation/elements/ElementTypes.h"

Element_DMND::Element_DMND()
{
    Identifier = "DEFAULT_PT_DMND";
    Name = "DMND";
    MenuVisible = 1;
    Enabled = 1;
}
