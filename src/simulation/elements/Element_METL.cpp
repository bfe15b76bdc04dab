#include "simulation/elements/Element_METL.h"

#include "simulation/elements/ElementTypes.h"

Element_METL::Element_METL()
{
    Identifier = "DEFAULT_PT_METL";
    Name = "METL";
    MenuVisible = 1;
    Enabled = 1;
}
