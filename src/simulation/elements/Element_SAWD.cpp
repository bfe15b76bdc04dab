#include "simulation/elements/Element_SAWD.h"

#include "simulation/elements/ElementTypes.h"

Element_SAWD::Element_SAWD()
{
    Identifier = "DEFAULT_PT_SAWD";
    Name = "SAWD";
    MenuVisible = 1;
    Enabled = 1;
}
