#include "simulation/elements/Element_RBDM.h"

#include "simulation/elements/ElementTypes.h"

Element_RBDM::Element_RBDM()
{
    Identifier = "DEFAULT_PT_RBDM";
    Name = "RBDM";
    MenuVisible = 1;
    Enabled = 1;
}
