#include "simulation/elements/Element_DTEC.h"

#include "simulation/elements/ElementTypes.h"

Element_DTEC::Element_DTEC()
{
    Identifier = "DEFAULT_PT_DTEC";
    Name = "DTEC";
    MenuVisible = 1;
    Enabled = 1;
}
