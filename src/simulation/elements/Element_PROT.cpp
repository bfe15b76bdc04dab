#include "simulation/elements/Element_PROT.h"

#include "simulation/elements/ElementTypes.h"

Element_PROT::Element_PROT()
{
    Identifier = "DEFAULT_PT_PROT";
    Name = "PROT";
    MenuVisible = 1;
    Enabled = 1;
}
