#include "simulation/elements/Element_NONE.h"

#include "simulation/elements/ElementTypes.h"

Element_NONE::Element_NONE()
{
    Identifier = "DEFAULT_PT_NONE";
    Name = "";
    MenuVisible = 1;
    Enabled = 1;
}
