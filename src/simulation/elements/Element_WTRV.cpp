#include "simulation/elements/Element_WTRV.h"

#include "simulation/elements/ElementTypes.h"

Element_WTRV::Element_WTRV()
{
    Identifier = "DEFAULT_PT_WTRV";
    Name = "WTRV";
    MenuVisible = 1;
    Enabled = 1;
}
