#include "simulation/elements/Element_FRAY.h"

#include "simulation/elements/ElementTypes.h"

Element_FRAY::Element_FRAY()
{
    Identifier = "DEFAULT_PT_FRAY";
    Name = "FRAY";
    MenuVisible = 1;
    Enabled = 1;
}
