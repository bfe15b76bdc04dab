#include "simulation/elements/Element_STOR.h"

#include "simulation/elements/ElementTypes.h"

Element_STOR::Element_STOR()
{
    Identifier = "DEFAULT_PT_STOR";
    Name = "STOR";
    MenuVisible = 1;
    Enabled = 1;
}
