#include "simulation/elements/Element_IRON.h"

#include "simulation/elements/ElementTypes.h"

Element_IRON::Element_IRON()
{
    Identifier = "DEFAULT_PT_IRON";
    Name = "IRON";
    MenuVisible = 1;
    Enabled = 1;
}
