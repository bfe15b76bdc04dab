#include "simulation/elements/Element_SNOW.h"

#include "simulation/elements/ElementTypes.h"

Element_SNOW::Element_SNOW()
{
    Identifier = "DEFAULT_PT_SNOW";
    Name = "SNOW";
    MenuVisible = 1;
    Enabled = 1;
}
