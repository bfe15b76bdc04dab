#include "simulation/elements/Element_PSNS.h"

#include "simulation/elements/ElementTypes.h"

Element_PSNS::Element_PSNS()
{
    Identifier = "DEFAULT_PT_PSNS";
    Name = "PSNS";
    MenuVisible = 1;
    Enabled = 1;
}
