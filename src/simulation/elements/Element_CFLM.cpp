#include "simulation/elements/Element_CFLM.h"

#include "simulation/elements/ElementTypes.h"

Element_CFLM::Element_CFLM()
{
    Identifier = "DEFAULT_PT_HFLM";
    Name = "CFLM";
    MenuVisible = 1;
    Enabled = 1;
}
