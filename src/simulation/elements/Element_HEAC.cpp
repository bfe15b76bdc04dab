#include "simulation/elements/Element_HEAC.h"

#include "simulation/elements/ElementTypes.h"

Element_HEAC::Element_HEAC()
{
    Identifier = "DEFAULT_PT_HEAC";
    Name = "HEAC";
    MenuVisible = 1;
    Enabled = 1;
}
