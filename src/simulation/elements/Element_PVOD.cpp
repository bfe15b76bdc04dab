#include "simulation/elements/Element_PVOD.h"

#include "simulation/elements/ElementTypes.h"

Element_PVOD::Element_PVOD()
{
    Identifier = "DEFAULT_PT_PVOD";
    Name = "PVOD";
    MenuVisible = 1;
    Enabled = 1;
}
