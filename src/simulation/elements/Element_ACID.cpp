#include "simulation/elements/Element_ACID.h"

#include "simulation/elements/ElementTypes.h"

Element_ACID::Element_ACID()
{
    Identifier = "DEFAULT_PT_ACID";
    Name = "ACID";
    MenuVisible = 1;
    Enabled = 1;
}
