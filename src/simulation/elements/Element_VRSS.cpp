#include "simulation/elements/Element_VRSS.h"

#include "simulation/elements/ElementTypes.h"

Element_VRSS::Element_VRSS()
{
    Identifier = "DEFAULT_PT_VRSS";
    Name = "VRSS";
    MenuVisible = 1;
    Enabled = 1;
}
