#include "simulation/elements/Element_CRAY.h"

#include "simulation/elements/ElementTypes.h"

Element_CRAY::Element_CRAY()
{
    Identifier = "DEFAULT_PT_CRAY";
    Name = "CRAY";
    MenuVisible = 1;
    Enabled = 1;
}
