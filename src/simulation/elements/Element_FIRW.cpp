#include "simulation/elements/Element_FIRW.h"

#include "simulation/elements/ElementTypes.h"

Element_FIRW::Element_FIRW()
{
    Identifier = "DEFAULT_PT_FIRW";
    Name = "FIRW";
    MenuVisible = 1;
    Enabled = 1;
}
