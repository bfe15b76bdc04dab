#include "simulation/elements/Element_LIGH.h"

#include "simulation/elements/ElementTypes.h"

Element_LIGH::Element_LIGH()
{
    Identifier = "DEFAULT_PT_LIGH";
    Name = "LIGH";
    MenuVisible = 1;
    Enabled = 1;
}
