#include "simulation/elements/Element_DSTW.h"

#include "simulation/elements/ElementTypes.h"

Element_DSTW::Element_DSTW()
{
    Identifier = "DEFAULT_PT_DSTW";
    Name = "DSTW";
    MenuVisible = 1;
    Enabled = 1;
}
