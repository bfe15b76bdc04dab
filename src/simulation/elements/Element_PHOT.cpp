#include "simulation/elements/Element_PHOT.h"

#include "simulation/elements/ElementTypes.h"

Element_PHOT::Element_PHOT()
{
    Identifier = "DEFAULT_PT_PHOT";
    Name = "PHOT";
    MenuVisible = 1;
    Enabled = 1;
}
