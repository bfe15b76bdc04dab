#include "simulation/elements/Element_FIGH.h"

#include "simulation/elements/ElementTypes.h"

Element_FIGH::Element_FIGH()
{
    Identifier = "DEFAULT_PT_FIGH";
    Name = "FIGH";
    MenuVisible = 1;
    Enabled = 1;
}
