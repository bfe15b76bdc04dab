#include "simulation/elements/Element_C5.h"

#include "simulation/elements/ElementTypes.h"

Element_C5::Element_C5()
{
    Identifier = "DEFAULT_PT_C5";
    Name = "C-5";
    MenuVisible = 1;
    Enabled = 1;
}
