#include "simulation/elements/Element_NEUT.h"

#include "simulation/elements/ElementTypes.h"

Element_NEUT::Element_NEUT()
{
    Identifier = "DEFAULT_PT_NEUT";
    Name = "NEUT";
    MenuVisible = 1;
    Enabled = 1;
}
