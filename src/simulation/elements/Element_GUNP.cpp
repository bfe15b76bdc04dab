#include "simulation/elements/Element_GUNP.h"

#include "simulation/elements/ElementTypes.h"

Element_GUNP::Element_GUNP()
{
    Identifier = "DEFAULT_PT_GUNP";
    Name = "GUN";
    MenuVisible = 1;
    Enabled = 1;
}
