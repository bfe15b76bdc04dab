#include "simulation/elements/Element_PSTN.h"

#include "simulation/elements/ElementTypes.h"

Element_PSTN::Element_PSTN()
{
    Identifier = "DEFAULT_PT_PSTN";
    Name = "PSTN";
    MenuVisible = 1;
    Enabled = 1;
}
