#include "simulation/elements/Element_ARAY.h"

#include "simulation/elements/ElementTypes.h"

Element_ARAY::Element_ARAY()
{
    Identifier = "DEFAULT_PT_ARAY";
    Name = "ARAY";
    MenuVisible = 1;
    Enabled = 1;
}
