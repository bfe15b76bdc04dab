#include "simulation/elements/Element_VRSG.h"

#include "simulation/elements/ElementTypes.h"

Element_VRSG::Element_VRSG()
{
    Identifier = "DEFAULT_PT_VRSG";
    Name = "VRSG";
    MenuVisible = 1;
    Enabled = 1;
}
