#include "simulation/elements/Element_DEUT.h"

#include "simulation/elements/ElementTypes.h"

Element_DEUT::Element_DEUT()
{
    Identifier = "DEFAULT_PT_DEUT";
    Name = "DEUT";
    MenuVisible = 1;
    Enabled = 1;
}
