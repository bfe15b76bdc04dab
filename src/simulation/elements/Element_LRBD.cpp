#include "simulation/elements/Element_LRBD.h"

#include "simulation/elements/ElementTypes.h"

Element_LRBD::Element_LRBD()
{
    Identifier = "DEFAULT_PT_LRBD";
    Name = "LRBD";
    MenuVisible = 1;
    Enabled = 1;
}
