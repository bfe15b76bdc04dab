#include "simulation/elements/Element_CRMC.h"

#include "simulation/elements/ElementTypes.h"

Element_CRMC::Element_CRMC()
{
    Identifier = "DEFAULT_PT_CRMC";
    Name = "CRMC";
    MenuVisible = 1;
    Enabled = 1;
}
