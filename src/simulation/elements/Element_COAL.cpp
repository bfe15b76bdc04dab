#include "simulation/elements/Element_COAL.h"

#include "simulation/elements/ElementTypes.h"

Element_COAL::Element_COAL()
{
    Identifier = "DEFAULT_PT_COAL";
    Name = "COAL";
    MenuVisible = 1;
    Enabled = 1;
}
