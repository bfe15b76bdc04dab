#include "simulation/elements/Element_BRAY.h"

#include "simulation/elements/ElementTypes.h"

Element_BRAY::Element_BRAY()
{
    Identifier = "DEFAULT_PT_BRAY";
    Name = "BRAY";
    MenuVisible = 1;
    Enabled = 1;
}
