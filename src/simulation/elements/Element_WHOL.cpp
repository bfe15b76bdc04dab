#include "simulation/elements/Element_WHOL.h"

#include "simulation/elements/ElementTypes.h"

Element_WHOL::Element_WHOL()
{
    Identifier = "DEFAULT_PT_WHOL";
    Name = "VENT";
    MenuVisible = 1;
    Enabled = 1;
}
