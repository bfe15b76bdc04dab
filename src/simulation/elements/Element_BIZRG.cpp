#include "simulation/elements/Element_BIZRG.h"

#include "simulation/elements/ElementTypes.h"

Element_BIZRG::Element_BIZRG()
{
    Identifier = "DEFAULT_PT_BIZRG";
    Name = "BIZG";
    MenuVisible = 1;
    Enabled = 1;
}
